// Normalizing rotations: any length becomes one, and a rotation that is unit already keeps its
// exact value (the physics write-back relies on that to skip the divisions).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/quat.h"

namespace {
using namespace platform;

float Length(Quat q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

TEST(QuatNormalized, ScalesToUnitLengthKeepingTheTurn) {
  const Quat cases[] = {{0, 0, 0, 2}, {0, 0, 1, 1}, {0.3f, -0.2f, 0.1f, 0.5f},
                        {0, 0, 0.70711f, 0.70711f * 1.001f}};
  for (Quat q : cases) {
    Quat n = q.Normalized();
    EXPECT_NEAR(Length(n), 1, 1e-6f);
    EXPECT_NEAR(n.x * Length(q), q.x, 1e-5f);
    EXPECT_NEAR(n.w * Length(q), q.w, 1e-5f);
  }
  EXPECT_EQ(Quat({0, 0, 0, 0}).Normalized(), Quat::Identity());
}

TEST(QuatNormalized, KeepsAUnitRotationExactly) {
  for (float degrees : {0.0f, 30.0f, 90.0f, 179.0f, 271.5f}) {
    Quat q = Quat::AngleAxis(degrees, {0, 0, 1});
    EXPECT_EQ(q.Normalized(), q) << degrees;
  }
}

}  // namespace
