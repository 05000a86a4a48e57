#pragma once
// What OnCollisionEnter2D and OnCollisionExit2D receive.
//
// Normals: each side gets normals that point from the other collider towards its own, so a
// ball landing on top of a platform sees (0, 1) and the platform sees (0, -1); a ball moving
// right into a wall sees a normal with x = -1. Components within 1e-4 of an axis are snapped to
// it exactly.
#include <vector>

#include "platform/math/vec.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;   // world position of the contact
  Vec2 normal;  // unit, from the other collider towards this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or null when it is static
  GameObject* gameObject = nullptr;     // the other collider's object
  // Contact points when the touch began; empty on exit.
  std::vector<ContactPoint2D> contacts;
  // This body's velocity minus the other's, both taken before the step in which they met.
  Vec2 relativeVelocity;
};

}  // namespace platform
