#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
// above it; without one it is a static collider. Its offset and size follow its object's
// transform (position, angle, scale); its tag is its object's tag. Changes made by code take
// effect at the next physics step.
#include <cstdint>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/transform.h"
#include "platform/physics2d/kept_body.h"
#include "platform/physics2d/shape_set2d.h"

class b2Body;
class b2Fixture;

namespace platform {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A disabled collider takes no part in contacts or queries. Default enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and is passed through. Default solid.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the shape in the object's own (scaled) space. Default (0, 0).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Surface friction (default 0.4) and bounciness (restitution, default 0).
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;

 protected:
  Collider2D();
  // Adds this collider's pieces, mapped through `frame` into body space.
  virtual void BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const = 0;
  // Subclasses call this when a shape setting changed.
  void ShapeChanged();

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  // Where the collider's pieces belong now.
  struct Placement {
    Rigidbody2D* rb = nullptr;
    bool onOwnObject = false;  // rb sits on the collider's own object
    b2Body* body = nullptr;
    ShapeFrame2D frame;
    unsigned version = 0;
  };
  // Before a step or query: build, rebuild, move or drop the engine shapes. Tells whether the
  // collider then sits unchanged on its own object's body (UnchangedOnOwnBody): it stays so
  // until that body's transform changes, or the tree or a collider's settings do. The common
  // case is told here, inline.
  bool Refresh() {
    if (UnchangedOnOwnBody()) return true;
    Replace();
    return UnchangedOnOwnBody();
  }
  void Replace();
  // attachedRigidbody(), kept until an object changes parent or a body is made or deleted.
  Rigidbody2D* NearestBody();
  // The common case, told without working out a placement: enabled on an active object and
  // built on the body of that object, with the same settings and scale. The bodies were synced
  // first: one being destroyed has let go of its colliders' shapes, so a built collider's body
  // lives.
  bool UnchangedOnOwnBody() const {
    if (!built_ || !placement_.onOwnObject || version_ != placement_.version || !enabled_ ||
        destroying())
      return false;
    const GameObject& object = gameObject();
    if (!object.activeInHierarchy()) return false;
    // A root's scale is its own: no walk up the tree.
    const Transform& t = object.transform();
    Vec3 scale = object.parent() ? t.lossyScale() : t.localScale();
    return scale.xy() == placement_.frame.scale();
  }
  // The same for a collider below its body's object: its place in the body stays while nothing
  // between the two changed and the scale stays, when the body may only move and turn about z
  // (and what carries it scales evenly).
  bool UnchangedBelowBody();
  Placement CurrentPlacement();
  bool Matches(const Placement& p) const;
  void Build(const Placement& p);
  void DropFixtures();
  b2Body* OwnStaticBody();
  void ReleaseOwnStatic();

  Physics2D& physics_;
  uint64_t id_;
  bool enabled_ = true;
  bool isTrigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  unsigned version_ = 0;

  bool built_ = false;
  Placement placement_;    // what the fixtures were built for
  uint64_t placedAt_ = 0;  // the transforms' change stamp when the placement was last checked
  Vec3 placedBodyScale_;   // on a child of its body: the body's world scale at that check
  KeptBody<Rigidbody2D> nearestBody_;
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownStatic_ = nullptr;  // carries the collider when no Rigidbody2D does
  Vec3 staticPosition_;          // the transform's world pose when the static body was placed
  Quat staticRotation_;
};

}  // namespace platform
