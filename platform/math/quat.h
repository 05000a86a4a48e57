#pragma once
// Rotations. Angles are in degrees; Euler order is Z, then X, then Y (a left-handed engine's
// order), so a 2D game only ever touches the Z angle.
#include "platform/math/vec.h"

namespace platform {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat Identity() { return {}; }
  // Rotation by `degrees` around a unit `axis`.
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Rotation from Euler angles in degrees (applied Z, then X, then Y).
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;

  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;  // rotates v
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;

  // Shortest-path spherical interpolation.
  static Quat Slerp(Quat a, Quat b, float t);
  // Angle in degrees between two rotations.
  static float Angle(Quat a, Quat b);
  bool operator==(const Quat&) const = default;
};

}  // namespace platform
