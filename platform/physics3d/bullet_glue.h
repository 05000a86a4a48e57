#pragma once
// Internal to the 3D world's sources: value conversions and the collision groups that decide
// which engine objects may meet (the contact rules of physics3d.h).
#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace platform::bullet {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

// Bit for bit, so that a value kept is known to be the engine's own.
inline bool Same(const btTransform& a, const btTransform& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool Same(const btVector3& a, const btVector3& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The velocities the engine works out before a step for a kinematic body that stands still at
// `pose` (from its pose at the last step to this one): the same at every step while it stays.
struct KinematicRest {
  btTransform pose;
  btScalar dt = 0;
  btVector3 linear, angular;
};

// What an engine object's user pointer holds (in its second user index).
constexpr int kBodyLink = 1;      // a Rigidbody: its solid colliders are its child shapes
constexpr int kColliderLink = 2;  // a Collider3D with an object of its own

// Groups. A pair is tested only when each one's group is in the other's mask.
constexpr int kDynamicSolid = 1;
constexpr int kKinematicSolid = 2;
constexpr int kStaticSolid = 4;
constexpr int kBodyTrigger = 8;  // a trigger on a dynamic or kinematic body
constexpr int kStaticTrigger = 16;

constexpr int MaskOf(int group) {
  switch (group) {
    case kDynamicSolid:
      return 31;
    case kKinematicSolid:
      return kDynamicSolid | kBodyTrigger | kStaticTrigger;
    case kStaticSolid:
      return kDynamicSolid | kBodyTrigger;
    case kBodyTrigger:
      return 31;
    case kStaticTrigger:
      return kDynamicSolid | kKinematicSolid | kBodyTrigger;
    default:
      return 0;
  }
}

}  // namespace platform::bullet
