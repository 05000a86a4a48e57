#pragma once
// Base of the 3D colliders. A collider belongs to the nearest Rigidbody on its object or above
// it; without one it is static. Its centre and size follow its object's transform (position,
// rotation, scale), also when a parent moves; its tag is its object's tag. Changes made by code
// take effect at the next physics step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/physics2d/kept_body.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class Physics3D;
class Rigidbody;

// One line of a collider's wireframe in world space, for a debug overlay.
struct DebugLine3D {
  Vec3 from, to;
  bool trigger = false;
};

class Collider3D : public Component {
 public:
  ~Collider3D() override;

  // A disabled collider takes no part in contacts or queries. Default enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // A trigger reports overlaps (OnTriggerEnter/Exit) and is passed through. Default solid.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the shape in the object's own (scaled) space. Default (0, 0, 0).
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

 protected:
  // Where the shape is in the world: its centre, the object's rotation and world scale.
  struct ShapePose {
    Vec3 center;
    Quat rotation;
    Vec3 scale;
  };
  Collider3D();
  // The engine shape at world scale `scale`, centred on its own origin.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
  virtual bool Contains(const ShapePose& pose, Vec3 point) const = 0;
  virtual void AddDebugLines(const ShapePose& pose, std::vector<DebugLine3D>& out) const = 0;
  // Subclasses call this when a shape setting changed.
  void ShapeChanged() { ++version_; }

 private:
  friend class Physics3D;
  friend class Rigidbody;

  // A solid collider of a body is one of the body's child shapes; anything else (static
  // colliders, triggers) is an engine object of its own.
  enum class Mode { None, Child, Own };
  ShapePose WorldShapePose() const;
  // Before a step or query: build, rebuild, move or drop the engine shape.
  void Refresh();
  // attachedRigidbody(), kept until an object changes parent or a body is made or deleted.
  Rigidbody* NearestBody();
  void Build(Mode mode, Rigidbody* rb, int group, Vec3 scale);
  void MoveOwnObject(const ShapePose& pose);
  void Release();
  // The body is going away and has already let go of the child shape.
  void ForgetBody();

  Physics3D& physics_;
  const uint64_t id_;
  bool enabled_ = true;
  bool isTrigger_ = false;
  Vec3 center_;
  unsigned version_ = 0;

  Mode mode_ = Mode::None;
  Rigidbody* rb_ = nullptr;
  int group_ = 0;
  unsigned builtVersion_ = 0;
  Vec3 builtScale_;
  Vec3 childPosition_;  // in the body's space, when a child shape
  Quat childRotation_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // when an object of its own
  bool boundsStale_ = false;  // its object was added with bare bounds, which the step pads
  Vec3 ownPosition_;
  Quat ownRotation_;
  uint64_t placedAt_ = 0;  // the transforms' change stamp when the placement was last checked
  KeptBody<Rigidbody> nearestBody_;
};

}  // namespace platform
