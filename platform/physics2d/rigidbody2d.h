#pragma once
// A body of the 2D physics world on an object. Colliders on the object and on its children
// (down to the next Rigidbody2D) move with it. The body follows its transform when code moves
// the transform (a teleport that keeps the velocity) and writes its pose back after each step.
// Removing the component (Destroy) removes the body at the next step.
#include <cstddef>
#include <cstdint>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/physics2d/pose2d.h"

class b2Body;

namespace platform {

class Physics2D;
class Transform;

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

  // What the world's passes over its bodies read and write at every step. The world keeps these
  // in one array in the bodies' order (Physics2D::bodies_): a pass walks that array and the
  // engine bodies instead of each body's component, object and transform.
  struct Slot {
    Rigidbody2D* rb;
    b2Body* body = nullptr;  // rb's engine body, once made
    Transform* transform = nullptr;
    // The transform's world pose when body and transform last agreed (compared as stored, so
    // that an unmoved transform costs no angle computation), and the transforms' change stamp
    // when they last agreed after a sync or a step.
    Vec3 syncedPosition;
    Quat syncedRotation;
    uint64_t syncedAt = 0;
    Vec2 velocityBeforeStep;
    bool root = false;     // its object had no parent at the last sync that looked
    bool hasMove = false;  // a kinematic move waits for the next step
    // At the last sync its transform, or one above, had changed since it and the body agreed:
    // only then may the colliders on the body's object need a look.
    bool touched = false;
  };

  // The engine body, made on first use at the transform's pose.
  b2Body* Body() const { return body_ ? body_ : MakeBody(); }
  b2Body* MakeBody() const;
  Slot& slot() const;
  // Before a step or query: follow the object's activity and any move of its transform. Tells
  // whether the transform (or one above it) was changed since it and the body agreed.
  bool SyncFromTransform();
  // Around a step, for a body with a pending kinematic move: its velocity during the step, and
  // after it the velocity it had and the place it was sent to.
  void BeginMove(float dt);
  void EndMove();
  // Recomputes mass data after shapes changed (the engine resets it to area-based values).
  void ApplyMass();
  void MarkMassDirty();
  void ReleaseBody();
  void WritePose(Pose2D pose);
  void RememberPose() const;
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
  size_t slot_;  // its place in the world's array of bodies
  float mass_ = 1;
  bool simulated_ = true;
  bool massDirty_ = true;
  Vec2 moveTarget_;
  Vec2 velocityBeforeMove_;
  Carry carry_;
  uint64_t carryAt_ = 0;  // the sync whose carry_ it is (Physics2D's count of syncs)
};

}  // namespace platform
