#pragma once
// What OnCollisionEnter and OnCollisionExit receive.
//
// Normals: each side gets normals that point from the other collider towards its own, so a
// sphere landing on a flat box top sees (0, 1, 0) and the box sees (0, -1, 0); a sphere hitting
// a box's side gets an x of exactly 1 or -1. Components within 1e-4 of an axis are snapped to
// that axis exactly.
#include <vector>

#include "platform/math/vec.h"

namespace platform {

class Collider3D;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point;            // world position on this collider's surface
  Vec3 normal;           // unit, from the other collider towards this one
  float separation = 0;  // distance between the surfaces, negative when they overlap
};

struct Collision3D {
  Collider3D* collider = nullptr;       // the other collider
  Collider3D* otherCollider = nullptr;  // this object's collider
  Rigidbody* rigidbody = nullptr;       // the other collider's body, or null when it is static
  GameObject* gameObject = nullptr;     // the other collider's object
  // Contact points when the touch began; empty on exit.
  std::vector<ContactPoint> contacts;
  // This body's velocity minus the other's, both taken before the step in which they met.
  Vec3 relativeVelocity;
};

}  // namespace platform
