#pragma once
// A body of the 3D physics world on an object. Solid colliders on the object and on its
// children (down to the next Rigidbody) form its shape; its trigger colliders follow it. The
// body follows its transform when code moves the transform (a teleport that keeps the
// velocity); a dynamic body writes its pose back after each step. A kinematic body does not
// move by itself: it takes its pose from the transform at each step and pushes dynamic bodies.
// Removing the component (Destroy) removes the body at the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btTransform;

namespace platform {
namespace bullet {
struct KinematicRest;
}

class Collider3D;
class Physics3D;

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // units per second squared over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // units per second, at once, whatever the mass
};

// Axes a body may not move along or turn about (bit flags, combine with |).
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (unsigned(set) & unsigned(flag)) == unsigned(flag);
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Kilograms, default 1.
  float mass() const { return mass_; }
  void SetMass(float kg);
  // Linear and angular damping: v is multiplied by 1 / (1 + dt × drag) each step.
  // Defaults 0 and 0.05.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  // Whether the world's gravity pulls this body. Default true.
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Kinematic bodies follow their transform and ignore forces. Default false. Becoming
  // kinematic stops the body.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);

  // Units per second.
  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  // Radians per second about each axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  // World pose of the body; setting either teleports the body and its transform.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);

  // Pushes a dynamic body through its centre; kinematic bodies ignore it.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

 private:
  friend class Physics3D;
  friend class Collider3D;

  // The engine body, made on first use at the transform's pose.
  btRigidBody* Body() const;
  void SyncFromTransform();
  void EndStep();
  // Notes the transform's world pose as the body's, with the change stamp of now.
  void RememberTransform() const;
  // Before a step: drag, and frozen axes held still.
  void ApplyDrag(float dt);
  void Release();
  void AddToWorld();
  void RemoveFromWorld();
  void ApplyMass();
  void ApplyGravity();
  // Solid colliders that make up the body's shape, in the order of the engine's child shapes.
  void AttachCollider(Collider3D& c);
  void DetachCollider(Collider3D& c);
  void RebuildShape();
  void WritePose(Vec3 p, Quat q);
  Collider3D* ChildCollider(int index) const;
  // The engine body sits where its shape is; the object may be offset from it.
  btTransform BodyPose(Vec3 p, Quat q) const;
  void ObjectPose(const btTransform& body, Vec3& p, Quat& q) const;

  Physics3D& physics_;
  const uint64_t id_;
  mutable std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> empty_;  // the shape while no solid collider is attached
  std::vector<Collider3D*> colliders_;
  // With one solid collider its own shape is the body's (a compound loses resting contacts
  // for a step now and then); the body then sits at that collider's place in the object.
  Vec3 shapeOffset_;
  Quat shapeRotation_;
  bool inWorld_ = false;
  // The engine's bounds of the body may lag its pose: added or moved by hand since they were
  // worked out, or moved by the last step (which works out the bounds before it moves the
  // bodies). Steps and queries bring only these up to date, and every dynamic body's at a step.
  bool boundsStale_ = false;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  mutable Vec3 syncedPosition_;  // the transform's pose when body and transform last agreed
  mutable Quat syncedRotation_;
  mutable uint64_t syncedAt_ = 0;  // the transforms' change stamp then
  Vec3 velocityBeforeStep_;
  // A kinematic body's velocities at its last pose held through a whole step, when it has one.
  std::unique_ptr<bullet::KinematicRest> kinematicRest_;
};

}  // namespace platform
