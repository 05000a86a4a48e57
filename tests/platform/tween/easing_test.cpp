/*
 * Checks the easing curves from independent sides: against formulas written out again here,
 * against fixed numbers, by sampling the back curves for their extremes, and by the relations
 * between the in, out and in-out forms. Curves are reached both as direct functions that take
 * start, end and value, and through the Ease table with Of, Evaluate and Name. The last test turns
 * names back into Ease values and covers the fallback for an unknown one.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/util/log.h"

using namespace platform;

namespace {

// The curves written out independently, term by term as usually stated (d = end - start).
float RefInOutQuad(float start, float end, float value) {
  const float d = end - start;
  float v = 2 * value;
  if (v < 1) return start + d / 2 * v * v;
  // From the midpoint on, v restarts at 0 and the curve flattens toward v = 1. For 0 to 10 at
  // 0.75, v is 1.5, then 0.5, giving 0 - 5 * (0.5 * -1.5 - 1) = 8.75.
  v = v - 1;
  return start - d / 2 * (v * (v - 2) - 1);
}
float RefOutQuad(float start, float end, float value) {
  return start - (end - start) * value * (value - 2);
}
float RefInCubic(float start, float end, float value) {
  return start + (end - start) * value * value * value;
}
float RefInQuart(float start, float end, float value) {
  return start + (end - start) * value * value * value * value;
}

TEST(EasingTest, MatchesTheReferenceFormulasAlsoOutsideZeroToOne) {
  struct Curve {
    const char* name;
    Easing::Function fn;
    float (*reference)(float, float, float);
  };
  const Curve curves[] = {{"InOutQuad", Easing::EaseInOutQuad, RefInOutQuad},
                          {"OutQuad", Easing::EaseOutQuad, RefOutQuad},
                          {"InCubic", Easing::EaseInCubic, RefInCubic},
                          {"InQuart", Easing::EaseInQuart, RefInQuart}};
  const float values[] = {-0.5f, 0, 0.2f, 0.5f, 0.7f, 1, 1.3f, 2};
  // Going from 3 down to -5 makes the difference negative and the start nonzero, so a wrong sign
  // or a dropped start shows.
  for (const Curve& c : curves)
    for (float v : values)
      EXPECT_NEAR(c.fn(3, -5, v), c.reference(3, -5, v), 1e-5f) << c.name << " at " << v;
}

// Through the table, so a curve in the wrong row shows too.
TEST(EasingTest, KnownValues) {
  struct Case {
    Ease ease;
    float start, end, value, expected;
  };
  // Values outside 0 to 1 are not clamped: InQuart from 1 to 3 at 2 is 1 + 2 * 16 = 33, and
  // OutQuad is back at its start at 2.
  const Case cases[] = {
      {Ease::InOutQuad, 0, 10, 0.25f, 1.25f},
      {Ease::InOutQuad, 0, 10, 0.75f, 8.75f},
      {Ease::InOutQuad, 0, 10, 1.5f, 5},
      {Ease::InOutQuad, 0, 10, -0.5f, 5},
      {Ease::OutQuad, 0, 10, 0.5f, 7.5f},
      {Ease::OutQuad, 0, 10, 2, 0},
      {Ease::InCubic, 0, 10, -1, -10},
      {Ease::InCubic, 2, 4, 0.5f, 2.25f},
      {Ease::InQuart, 1, 3, 2, 33},
      {Ease::InQuart, 1, 3, 0.5f, 1.125f},
      {Ease::InQuint, 0, 1, 0.5f, 0.03125f},
      {Ease::InSine, 0, 1, 0.5f, 0.2928932f},
      {Ease::InExpo, 0, 1, 0.5f, 0.03125f},
      {Ease::InCirc, 0, 1, 0.5f, 0.1339746f},
      {Ease::InElastic, 0, 1, 0.5f, -0.015625f},
      {Ease::OutBounce, 0, 1, 0.5f, 0.765625f},
      {Ease::InBounce, 0, 1, 0.5f, 0.234375f},
      {Ease::Linear, 1, 3, 1.5f, 4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Of(c.ease)(c.start, c.end, c.value), c.expected, 1e-5f)
        << Easing::Name(c.ease) << " " << c.start << ".." << c.end << " at " << c.value;
}

TEST(EasingTest, BackCurvesSwingTenPercentPastTheirEnds) {
  float lowest = 1, highest = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.0f;
    lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, t));
    highest = std::max(highest, Easing::Evaluate(Ease::OutBack, t));
  }
  EXPECT_NEAR(lowest, -0.1f, 1e-3f);
  EXPECT_NEAR(highest, 1.1f, 1e-3f);
  EXPECT_NEAR(Easing::EaseInBack(0, 1, 0.5f), -0.0876975f, 1e-6f);
}

// Every curve of the table: ends at 0 and 1, Out is In mirrored, and InOut is In at double speed
// for its first half (except back and elastic, whose in-out shapes differ by definition).
TEST(EasingTest, EveryCurveEndsRightAndItsDirectionsAgree) {
  EXPECT_EQ(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f);
  for (int curve = 0; curve < 10; ++curve) {
    // The casts rely on In, Out and InOut of a curve being neighbours in the enum, from 1 on:
    // curve 0 gives 1, 2, 3 and curve 9 gives 28, 29, 30.
    const auto in = Ease(1 + 3 * curve), out = Ease(2 + 3 * curve), inOut = Ease(3 + 3 * curve);
    for (Ease e : {in, out, inOut}) {
      EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f) << Easing::Name(e);
      EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6f) << Easing::Name(e);
    }
    const bool halvesOfIn = in != Ease::InBack && in != Ease::InElastic;
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(Easing::Evaluate(out, t), 1 - Easing::Evaluate(in, 1 - t), 1e-5f)
          << Easing::Name(out) << " at " << t;
      if (halvesOfIn && t < 0.5f) {
        EXPECT_NEAR(Easing::Evaluate(inOut, t), Easing::Evaluate(in, 2 * t) / 2, 1e-5f)
            << Easing::Name(inOut) << " at " << t;
      }
    }
  }
}

TEST(EasingTest, NamesReadBackAndUnknownNamesFallBack) {
  // Walks the enum by number, so InOutBounce must stay the last value for an added curve to be
  // covered.
  for (int i = 0; i <= int(Ease::InOutBounce); ++i)
    EXPECT_EQ(Easing::FromName(Easing::Name(Ease(i))), Ease(i));
  log::SetQuiet(true);
  // The capture must exist before the lookup, because the unknown name has to be logged as well as
  // replaced by the fallback.
  log::Capture capture;
  EXPECT_EQ(Easing::FromName("InOutWobble", Ease::OutQuad), Ease::OutQuad);
  EXPECT_TRUE(capture.Contains("InOutWobble"));
}

}  // namespace
