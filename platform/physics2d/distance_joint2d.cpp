/*
 * Ties one body to another, or to the physics world's ground body, with an engine joint that is
 * rebuilt rather than edited. Setters store values and, except for SetEnabled, mark the joint
 * dirty; Refresh, run before a step or query, compares the wanted state with the engine joint and
 * keeps, remakes or destroys it. The object is listed in Physics2D until its destructor, so
 * Physics2D must outlive it.
 */
#include "platform/physics2d/distance_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace platform {
namespace {
b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }

bool Usable(const Rigidbody2D* rb) {
  return rb && !rb->destroying() && rb->gameObject().activeInHierarchy();
}
}  // namespace

DistanceJoint2D::DistanceJoint2D() : physics_(Engine::Current().Get<Physics2D>()) {
  physics_.joints_.push_back(this);
}

DistanceJoint2D::~DistanceJoint2D() {
  Release();
  std::erase(physics_.joints_, this);
}

// Needs no dirty mark: Refresh reads enabled_ each time, and a released joint has a null joint_,
// which forces a rebuild.
void DistanceJoint2D::SetEnabled(bool on) { enabled_ = on; }

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  Changed();
}

void DistanceJoint2D::SetAnchor(Vec2 local) {
  anchor_ = local;
  Changed();
}

void DistanceJoint2D::SetConnectedAnchor(Vec2 point) {
  connectedAnchor_ = point;
  Changed();
}

void DistanceJoint2D::SetDistance(float distance) {
  distance_ = std::max(distance, 0.0f);
  autoConfigure_ = false;
  Changed();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
  autoConfigure_ = on;
  Changed();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  Changed();
}

bool DistanceJoint2D::Uses(const b2Body* body) const {
  return joint_ && (bodyA_ == body || bodyB_ == body);
}

void DistanceJoint2D::Release() {
  if (!joint_) return;
  physics_.world_->DestroyJoint(joint_);
  joint_ = nullptr;
  bodyA_ = bodyB_ = nullptr;
}

void DistanceJoint2D::Refresh() {
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  Rigidbody2D* other = connected_.get();
  bool wanted = enabled_ && !destroying() && Usable(own) && (!other || Usable(other));
  if (!wanted) return Release();
  b2Body* a = own->Body();
  b2Body* b = other ? other->Body() : physics_.ground_;
  // The bodies can change without a setter here, as when the connected body is deleted and the
  // ground takes its place.
  if (joint_ && !dirty_ && a == bodyA_ && b == bodyB_) return;
  Release();
  dirty_ = false;

  // Anchors are given in the objects' scaled spaces; the engine wants body space.
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = ToEngine(Vec3::Scale(anchor_, own->transform().lossyScale()).xy());
  def.localAnchorB =
      other ? ToEngine(Vec3::Scale(connectedAnchor_, other->transform().lossyScale()).xy())
            : ToEngine(connectedAnchor_);
  // Measured again at each rebuild and stored, so distance() reports it: points at (0, 0) and (3,
  // 4) give 5.
  if (autoConfigure_)
    distance_ = b2Distance(a->GetWorldPoint(def.localAnchorA), b->GetWorldPoint(def.localAnchorB));
  // distance_ may be 0, but the engine gets at least b2_linearSlop.
  def.length = std::max(distance_, b2_linearSlop);
  def.maxLength = def.length;
  def.minLength = maxDistanceOnly_ ? 0.0f : def.length;
  joint_ = physics_.world_->CreateJoint(&def);
  bodyA_ = a;
  bodyB_ = b;
  a->SetAwake(true);
}

}  // namespace platform
