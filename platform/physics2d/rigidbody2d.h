#pragma once
// A body of the 2D physics world on an object. Colliders on the object and on its children
// (down to the next Rigidbody2D) move with it. The body follows its transform when code moves
// the transform (a teleport that keeps the velocity) and writes its pose back after each step.
// Removing the component (Destroy) removes the body at the next step.
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/physics2d/pose2d.h"

class b2Body;

namespace platform {

class Physics2D;

enum class RigidbodyType2D {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its velocity; pushes dynamic bodies, reports triggers
  Static,     // does not move by itself
};

enum class ForceMode2D {
  Force,    // newtons, spread over the next step
  Impulse,  // newton-seconds, applied at once
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // Dynamic by default; may be switched at any time (takes effect at once).
  RigidbodyType2D bodyType() const;
  void SetBodyType(RigidbodyType2D type);
  // Kilograms, default 1 (whatever the colliders' sizes).
  float mass() const { return mass_; }
  void SetMass(float kg);
  // Multiplies the world's gravity for this body; default 1, may be 0 or negative.
  float gravityScale() const;
  void SetGravityScale(float scale);
  // Linear and angular damping: v is multiplied by 1 / (1 + dt × drag) each step. Defaults 0, 0.05.
  float drag() const;
  void SetDrag(float drag);
  float angularDrag() const;
  void SetAngularDrag(float drag);
  // When set, contacts never turn the body (its rotation may still be set). Default false.
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated takes no part in the world (no contacts, no motion).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  // Units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // World position of the body; setting it teleports the body and its transform.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  // Angle in degrees; setting it turns the body and its transform at once.
  float rotation() const;
  void SetRotation(float degrees);
  // A kinematic body travels to `p` during the next step, pushing dynamic bodies on its way;
  // other bodies are teleported as with SetPosition.
  void MovePosition(Vec2 p);

  // Pushes a dynamic body through its centre of mass; other bodies ignore it.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

 private:
  friend class Physics2D;
  friend class Collider2D;
  friend class DistanceJoint2D;

  // The engine body, made on first use at the transform's pose.
  b2Body* Body() const { return body_ ? body_ : MakeBody(); }
  b2Body* MakeBody() const;
  // Before a step or query: follow the object's activity and any move of its transform.
  void SyncFromTransform();
  // Around a step: pending kinematic moves, the velocity before the step, the pose written back.
  // EndStep tells whether this is a kinematic body in the world.
  void BeginStep(float dt);
  bool EndStep();
  // Recomputes mass data after shapes changed (the engine resets it to area-based values).
  void ApplyMass();
  void ReleaseBody();
  void WritePose(Pose2D pose);
  void RememberTransform() const;
  // What the colliders on the body's children need of its carriers at this sync: whether the
  // body and everything above it turn about z only, with carriers that scale evenly, and the
  // body's world scale. Worked out once per sync, for the first child collider that asks.
  struct Carry {
    bool rigid = false;
    Vec3 scale;
  };
  const Carry& CarryNow();

  Physics2D& physics_;
  mutable b2Body* body_ = nullptr;
  float mass_ = 1;
  bool simulated_ = true;
  bool massDirty_ = true;
  // The transform's world pose when body and transform last agreed (compared as stored, so
  // that an unmoved transform costs no angle computation).
  mutable Vec3 syncedPosition_;
  mutable Quat syncedRotation_;
  mutable uint64_t syncedAt_ = 0;  // the transforms' change stamp then
  bool hasMove_ = false;
  Vec2 moveTarget_;
  Vec2 velocityBeforeMove_;
  Vec2 velocityBeforeStep_;
  Carry carry_;
  uint64_t carryAt_ = 0;  // the sync whose carry_ it is (Physics2D's count of syncs)
};

}  // namespace platform
