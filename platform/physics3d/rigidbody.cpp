/*
 * Ties one Bullet body to its object's transform. The body is made lazily by Body(), and most
 * setters go through it, so they work before the first step. Poses pass both ways:
 * SyncFromTransform carries moves made by code into the body, EndStep carries simulated motion
 * back, and the synced pose with its change stamp tells the two apart. Shape, mass properties and
 * world membership depend on each other, so a change of collider or kinematic state takes the body
 * out, updates it and puts it back.
 */
#include "platform/physics3d/rigidbody.h"

#include <algorithm>
#include <cassert>

#include "platform/object/game_object.h"
#include "platform/physics3d/bullet_glue.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/physics3d.h"

namespace platform {
using namespace bullet;

Rigidbody::Rigidbody()
    : physics_(Engine::Current().Get<Physics3D>()),
      id_(physics_.NextId()),
      empty_(std::make_unique<btEmptyShape>()) {
  // Physics holds a raw pointer until the destructor erases it. Raising the counter makes
  // colliders look again for the body they belong to.
  physics_.bodies_.push_back(this);
  ++physics_.bodiesMadeOrDeleted_;
}

Rigidbody::~Rigidbody() {
  Release();
  std::erase(physics_.bodies_, this);
  ++physics_.bodiesMadeOrDeleted_;
}

// Const because getters call it too; the members it fills are mutable. Starts with the empty
// shape, and colliders join later through AttachCollider.
btRigidBody* Rigidbody::Body() const {
  if (body_) return body_.get();
  RememberTransform();
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, empty_.get());
  info.m_startWorldTransform = BodyPose(syncedPosition_, syncedRotation_);
  // Must be stored before AddToWorld below: that reaches ApplyGravity, which calls Body() again
  // and has to find this body rather than make another.
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(const_cast<Rigidbody*>(this));
  body_->setUserIndex(int(id_));
  body_->setUserIndex2(kBodyLink);
  auto* self = const_cast<Rigidbody*>(this);
  self->ApplyMass();
  if (gameObject().activeInHierarchy()) self->AddToWorld();
  return body_.get();
}

// Does nothing without a body, so it can run at the sync of a destroyed component and again in the
// destructor.
void Rigidbody::Release() {
  if (!body_) return;
  RemoveFromWorld();
  // The colliders' shapes outlive the compound that points at them.
  body_->setCollisionShape(empty_.get());
  compound_.reset();
  // The list is emptied before the calls, so the loop runs over a local copy that nothing done to
  // colliders_ can disturb.
  auto children = std::move(colliders_);
  colliders_.clear();
  for (Collider3D* c : children) c->ForgetBody();
  body_.reset();
}

void Rigidbody::AddToWorld() {
  if (inWorld_) return;
  int group = kinematic_ ? kKinematicSolid : kDynamicSolid;
  // A body without solid colliders meets nothing; its triggers are objects of their own.
  physics_.world_->addRigidBody(body_.get(), group, colliders_.empty() ? 0 : MaskOf(group));
  inWorld_ = true;
  boundsStale_ = true;  // added with bare bounds, which the step pads
  ApplyGravity();  // adding a body gives it the world's gravity
}

void Rigidbody::RemoveFromWorld() {
  if (!inWorld_) return;
  physics_.world_->removeRigidBody(body_.get());
  inWorld_ = false;
}

// Uses body_ directly, so the body must exist. Run it again whenever mass, kinematic state or
// shape changes.
void Rigidbody::ApplyMass() {
  btRigidBody* b = body_.get();
  if (kinematic_) {
    b->setMassProps(0, btVector3(0, 0, 0));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setActivationState(DISABLE_DEACTIVATION);
  } else {
    // A solid ball has 2/5 × m × r², and 0.4 × 0.25 = 0.1; a mass of 2 gives 0.2 per axis. Without
    // a shape to measure, this keeps the body able to turn by finite amounts.
    btVector3 inertia(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);  // a ball of radius 0.5
    if (!colliders_.empty()) b->getCollisionShape()->calculateLocalInertia(mass_, inertia);
    b->setMassProps(mass_, inertia);
    b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced because Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION, which
    // a formerly kinematic body still has.
    b->forceActivationState(ACTIVE_TAG);
    b->activate(true);
  }
  b->updateInertiaTensor();
}

void Rigidbody::ApplyGravity() {
  btRigidBody* b = Body();
  if (useGravity_) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(physics_.world_->getGravity());
  } else {
    // The flag keeps Bullet from giving the body the world's gravity when it is added or when that
    // gravity changes.
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
  b->activate(true);
}

void Rigidbody::SetMass(float kg) {
  assert(kg > 0 && "a body's mass must be positive");
  mass_ = kg;
  // Makes sure body_ exists for ApplyMass. On a kinematic body the new mass is only stored, and
  // counts once it turns dynamic.
  Body();
  ApplyMass();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  ApplyGravity();
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic_ == on) return;
  btRigidBody* b = Body();
  // Read after Body(), which may itself have just added the body.
  bool was = inWorld_;
  RemoveFromWorld();  // the body changes group
  kinematic_ = on;
  if (on) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
  }
  ApplyMass();
  if (was) AddToWorld();
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  // 0 freezes an axis, 1 leaves it free: FreezePositionX | FreezeRotationY gives linear (0, 1, 1)
  // and angular (1, 0, 1).
  auto factor = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
  Body()->setLinearFactor({factor(RigidbodyConstraints::FreezePositionX),
                           factor(RigidbodyConstraints::FreezePositionY),
                           factor(RigidbodyConstraints::FreezePositionZ)});
  Body()->setAngularFactor({factor(RigidbodyConstraints::FreezeRotationX),
                            factor(RigidbodyConstraints::FreezeRotationY),
                            factor(RigidbodyConstraints::FreezeRotationZ)});
}

Vec3 Rigidbody::velocity() const { return ToVec(Body()->getLinearVelocity()); }
void Rigidbody::SetVelocity(Vec3 v) {
  Body()->setLinearVelocity(ToBt(v));
  Body()->activate(true);
}
Vec3 Rigidbody::angularVelocity() const { return ToVec(Body()->getAngularVelocity()); }
void Rigidbody::SetAngularVelocity(Vec3 w) {
  Body()->setAngularVelocity(ToBt(w));
  Body()->activate(true);
}

// From object pose to body pose. With offset (0, 1, 0), an object at (5, 0, 0) turned half round Z
// has its body at (5, -1, 0).
btTransform Rigidbody::BodyPose(Vec3 p, Quat q) const {
  return ToBt(p + q * shapeOffset_, (q * shapeRotation_).Normalized());
}

// Inverse of BodyPose. The rotation comes first because the offset is turned by the object's
// rotation, not the body's: (5, -1, 0) minus (0, -1, 0) is (5, 0, 0) again.
void Rigidbody::ObjectPose(const btTransform& body, Vec3& p, Quat& q) const {
  q = (ToQuat(body.getRotation()) * shapeRotation_.Inverse()).Normalized();
  p = ToVec(body.getOrigin()) - q * shapeOffset_;
}

// Reads the body, not the transform, so a transform moved by code shows here only after the next
// SyncFromTransform.
Vec3 Rigidbody::position() const {
  Vec3 p;
  Quat q;
  ObjectPose(Body()->getWorldTransform(), p, q);
  return p;
}
void Rigidbody::SetPosition(Vec3 p) { WritePose(p, rotation()); }
Quat Rigidbody::rotation() const {
  Vec3 p;
  Quat q;
  ObjectPose(Body()->getWorldTransform(), p, q);
  return q;
}
void Rigidbody::SetRotation(Quat q) { WritePose(position(), q.Normalized()); }

void Rigidbody::WritePose(Vec3 p, Quat q) {
  btRigidBody* b = Body();
  b->setWorldTransform(BodyPose(p, q));
  b->setInterpolationWorldTransform(b->getWorldTransform());
  b->activate(true);
  boundsStale_ = true;
  transform().SetPosition(p);
  transform().SetRotation(q);
  // Comes after both transform writes, so the next sync does not take them for a move by code.
  RememberTransform();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* b = Body();
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass, so multiplying first cancels it: 3 on a mass of 2 applies 6 and
      // still accelerates by 3.
      b->applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      b->applyCentralImpulse(ToBt(force * mass_));
      break;
  }
  b->activate(true);
}

// World membership is settled before the early returns, so activating or deactivating an object
// takes effect even when it has not moved.
void Rigidbody::SyncFromTransform() {
  if (destroying()) return Release();
  btRigidBody* b = Body();
  if (gameObject().activeInHierarchy())
    AddToWorld();
  else
    RemoveFromWorld();
  // An unchanged transform (and none above it changed) is where it was: no world pose worked out.
  if (!transform().ChangedSince(syncedAt_)) return;
  Vec3 p = transform().position();
  Quat q = transform().rotation();
  // Stamped even if the pose proves equal, so the same change is not worked out again next time.
  syncedAt_ = Transform::ChangeStamp();
  if (p == syncedPosition_ && q == syncedRotation_) return;
  syncedPosition_ = p;
  syncedRotation_ = q;
  b->setWorldTransform(BodyPose(p, q));
  b->setInterpolationWorldTransform(b->getWorldTransform());
  b->activate(true);
  boundsStale_ = true;
}

void Rigidbody::RememberTransform() const {
  syncedPosition_ = transform().position();
  syncedRotation_ = transform().rotation();
  syncedAt_ = Transform::ChangeStamp();
}

void Rigidbody::ApplyDrag(float dt) {
  if (!inWorld_ || kinematic_ || !body_->isActive()) return;
  // The factors also hold frozen axes still against velocities set by code.
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor() *
                           (1 / (1 + dt * drag_)));
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor() *
                            (1 / (1 + dt * angularDrag_)));
}

// Sleeping bodies have not moved, so their transforms are left untouched and keep their change
// stamp.
void Rigidbody::EndStep() {
  if (!inWorld_ || kinematic_ || !body_->isActive()) return;
  Vec3 p;
  Quat q;
  ObjectPose(body_->getWorldTransform(), p, q);
  transform().SetPosition(p);
  transform().SetRotation(q);
  RememberTransform();
}

void Rigidbody::AttachCollider(Collider3D& c) {
  colliders_.push_back(&c);
  RebuildShape();
}

void Rigidbody::DetachCollider(Collider3D& c) {
  std::erase(colliders_, &c);
  RebuildShape();
}

void Rigidbody::RebuildShape() {
  btRigidBody* b = Body();
  bool was = inWorld_;
  RemoveFromWorld();  // the broadphase must see the new bounds and mask
  std::unique_ptr<btCompoundShape> compound;
  shapeOffset_ = {};
  shapeRotation_ = {};
  if (colliders_.size() == 1) {
    shapeOffset_ = colliders_[0]->childPosition_;
    shapeRotation_ = colliders_[0]->childRotation_;
    b->setCollisionShape(colliders_[0]->shape_.get());
  } else if (colliders_.size() > 1) {
    compound = std::make_unique<btCompoundShape>(false);
    for (Collider3D* c : colliders_)
      compound->addChildShape(ToBt(c->childPosition_, c->childRotation_), c->shape_.get());
    b->setCollisionShape(compound.get());
  } else {
    b->setCollisionShape(empty_.get());
  }
  compound_ = std::move(compound);  // the old one goes only now that nothing points at it
  // The offset may have changed, so the body is placed anew from the last agreed object pose; the
  // object itself stays put.
  b->setWorldTransform(BodyPose(syncedPosition_, syncedRotation_));
  b->setInterpolationWorldTransform(b->getWorldTransform());
  // Inertia depends on the shape, so it follows the swap, and AddToWorld then picks the mask by
  // whether solid colliders remain.
  ApplyMass();
  if (was) AddToWorld();
}

// Relies on colliders_ having the order of the compound's children. A lone collider is used
// without a compound, so it answers to any index, such as -1; otherwise an index out of range
// gives null.
Collider3D* Rigidbody::ChildCollider(int index) const {
  if (index >= 0 && index < int(colliders_.size())) return colliders_[index];
  return colliders_.size() == 1 ? colliders_[0] : nullptr;
}

}  // namespace platform
