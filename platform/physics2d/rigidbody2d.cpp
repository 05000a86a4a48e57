/*
 * Ties a game object's transform to a Box2D body and keeps the two in agreement. Shared state sits
 * in a slot of the physics world's body list: the engine body, the pose both sides last agreed on
 * and the change stamp of that moment. Before a step or query, a changed transform is pushed into
 * the body; setters called by game code write both sides at once. Kinematic moves wait in the slot
 * and are played out as a velocity during the next step.
 */
#include "platform/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/physics2d.h"

namespace platform {
namespace {
b2BodyType ToEngine(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }
}  // namespace

// No engine body is made here; the slot's stays null until MakeBody, and the step's passes skip
// such slots.
Rigidbody2D::Rigidbody2D()
    : physics_(Engine::Current().Get<Physics2D>()), slot_(physics_.bodies_.size()) {
  physics_.bodies_.push_back({.rb = this});
  ++physics_.bodiesMadeOrDeleted_;
  physics_.massesDirty_ = true;
}

// The engine body goes first, while slot_ is still valid. Erasing then shifts the later slots
// down: with slot 1 of 0 to 3 removed, bodies 2 and 3 become 1 and 2. Raising the count unsettles
// the world, so colliders look up their body's slot again instead of following an old index.
Rigidbody2D::~Rigidbody2D() {
  ReleaseBody();
  auto& bodies = physics_.bodies_;
  bodies.erase(bodies.begin() + std::ptrdiff_t(slot_));
  for (size_t i = slot_; i < bodies.size(); ++i) bodies[i].rb->slot_ = i;
  ++physics_.bodiesMadeOrDeleted_;
}

// The reference points into a vector, so it must not be held while bodies are added or removed.
Rigidbody2D::Slot& Rigidbody2D::slot() const { return physics_.bodies_[slot_]; }

b2Body* Rigidbody2D::MakeBody() const {
  Pose2D pose = WorldPose2D(transform());
  Slot& s = slot();
  s.transform = &transform();
  // Pose and stamp are recorded together, so the next sync does not mistake the starting pose for
  // a move.
  RememberPose();
  s.syncedAt = Transform::ChangeStamp();
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = ToEngine(pose.position);
  def.angle = pose.angle * mathf::Deg2Rad;
  def.angularDamping = 0.05f;
  def.enabled = simulated_ && gameObject().activeInHierarchy();
  body_ = s.body = physics_.world_->CreateBody(&def);
  return body_;
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  // Must come before DestroyBody, which also frees the body's fixtures and joints: colliders and
  // joints would otherwise keep dangling pointers.
  physics_.ForgetBody(*this);
  physics_.world_->DestroyBody(body_);
  body_ = slot().body = nullptr;
}

RigidbodyType2D Rigidbody2D::bodyType() const {
  switch (Body()->GetType()) {
    case b2_kinematicBody:
      return RigidbodyType2D::Kinematic;
    case b2_staticBody:
      return RigidbodyType2D::Static;
    default:
      return RigidbodyType2D::Dynamic;
  }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  b2Body* b = Body();
  if (b->GetType() == ToEngine(type)) return;
  b->SetType(ToEngine(type));
  ApplyMass();  // the engine resets mass data on a type change
}

void Rigidbody2D::SetMass(float kg) {
  assert(kg > 0 && "a body's mass must be positive");
  mass_ = kg;
  ApplyMass();
}

float Rigidbody2D::gravityScale() const { return Body()->GetGravityScale(); }
void Rigidbody2D::SetGravityScale(float scale) {
  Body()->SetGravityScale(scale);
  // Gravity does not act on a sleeping body, so the new scale would go unnoticed until something
  // else woke it.
  Body()->SetAwake(true);
}
float Rigidbody2D::drag() const { return Body()->GetLinearDamping(); }
void Rigidbody2D::SetDrag(float drag) { Body()->SetLinearDamping(drag); }
float Rigidbody2D::angularDrag() const { return Body()->GetAngularDamping(); }
void Rigidbody2D::SetAngularDrag(float drag) { Body()->SetAngularDamping(drag); }
bool Rigidbody2D::freezeRotation() const { return Body()->IsFixedRotation(); }
void Rigidbody2D::SetFreezeRotation(bool freeze) { Body()->SetFixedRotation(freeze); }

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  Body()->SetEnabled(on && gameObject().activeInHierarchy());
}

Vec2 Rigidbody2D::velocity() const { return ToVec(Body()->GetLinearVelocity()); }
void Rigidbody2D::SetVelocity(Vec2 v) { Body()->SetLinearVelocity(ToEngine(v)); }
float Rigidbody2D::angularVelocity() const { return Body()->GetAngularVelocity() * mathf::Rad2Deg; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  Body()->SetAngularVelocity(degreesPerSecond * mathf::Deg2Rad);
}

Vec2 Rigidbody2D::position() const { return ToVec(Body()->GetPosition()); }
void Rigidbody2D::SetPosition(Vec2 p) { WritePose({p, rotation()}); }
float Rigidbody2D::rotation() const { return Body()->GetAngle() * mathf::Rad2Deg; }
void Rigidbody2D::SetRotation(float degrees) { WritePose({position(), degrees}); }

// Bodies that are not kinematic jump at once. A kinematic one only notes the target, and a second
// call before the step replaces the first.
void Rigidbody2D::MovePosition(Vec2 p) {
  if (Body()->GetType() != b2_kinematicBody) return SetPosition(p);
  slot().hasMove = true;
  moveTarget_ = p;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // A body made this frame has the engine's mass of its (maybe missing) shapes until the next
  // step: without a collider that is none, and the push would be lost.
  if (massDirty_) ApplyMass();
  if (mode == ForceMode2D::Impulse)
    Body()->ApplyLinearImpulseToCenter(ToEngine(force), true);
  else
    Body()->ApplyForceToCenter(ToEngine(force), true);
}

void Rigidbody2D::WritePose(Pose2D pose) {
  b2Body* b = Body();
  b->SetTransform(ToEngine(pose.position), pose.angle * mathf::Deg2Rad);
  b->SetAwake(true);
  if (b->GetType() == b2_staticBody) physics_.WakeAround(b);
  SetWorldPose2D(transform(), pose);
  // The pose only, not the change stamp: the next sync still looks at the transform, for what
  // else code may have changed on it (its scale, which the colliders follow).
  RememberPose();
}

void Rigidbody2D::RememberPose() const {
  Slot& s = slot();
  s.syncedPosition = transform().position();
  s.syncedRotation = transform().rotation();
}

// Returns whether the colliders on this body must be looked at again, not whether the body moved.
bool Rigidbody2D::SyncFromTransform() {
  if (destroying()) {
    ReleaseBody();
    return true;
  }
  b2Body* b = Body();
  Slot& s = slot();
  const GameObject& object = gameObject();
  // Kept in the slot for SyncTransforms and WriteBack, which need only check the object's own
  // changes when it has no parent.
  s.root = !object.parent();
  bool on = simulated_ && object.activeInHierarchy();
  if (b->IsEnabled() != on) b->SetEnabled(on);
  // A transform left alone since it and the body agreed is where the body put it.
  if (!object.transform().ChangedSince(s.syncedAt)) return false;
  s.syncedAt = Transform::ChangeStamp();
  auto [position, rotation] = WorldPlacement(object.transform());
  // Something other than the pose changed, such as the scale: colliders must follow, but the body
  // is neither moved nor woken.
  if (position == s.syncedPosition && rotation == s.syncedRotation) return true;
  s.syncedPosition = position;
  s.syncedRotation = rotation;
  Pose2D now = WorldPose2D(object.transform());
  b->SetTransform(ToEngine(now.position), now.angle * mathf::Deg2Rad);
  b->SetAwake(true);
  if (b->GetType() == b2_staticBody) physics_.WakeAround(b);
  return true;
}

// Worked out at most once per sync. `rigid` means that the body and its ancestors turn about z
// only and that each ancestor scales x and y equally; the body's own scale is exempt. A parent
// scaled (2, 1) breaks it, the body itself scaled (2, 1) does not.
const Rigidbody2D::Carry& Rigidbody2D::CarryNow() {
  if (carryAt_ == physics_.syncs_) return carry_;
  carryAt_ = physics_.syncs_;
  const Transform& body = transform();
  carry_.rigid = true;
  for (const Transform* t = &body; t && carry_.rigid; t = t->parent()) {
    const Quat turn = t->localRotation();
    const Vec3 scale = t->localScale();
    carry_.rigid = turn.x == 0 && turn.y == 0 && (t == &body || scale.x == scale.y);
  }
  carry_.scale = body.lossyScale();
  return carry_;
}

// Turns the target into the velocity that reaches it in one step: from x = 1 to 1.5 in 0.02 s is
// 25 units per second. `dt` must not be zero. BeginStep samples the velocity afterwards, so
// collisions report the speed of the move.
void Rigidbody2D::BeginMove(float dt) {
  velocityBeforeMove_ = velocity();
  SetVelocity((moveTarget_ - position()) / dt);
}

void Rigidbody2D::EndMove() {
  slot().hasMove = false;
  // Without this the body would drift on at the move's speed in later steps.
  SetVelocity(velocityBeforeMove_);
  // The engine caps travel per step (2 units); a long move still ends where it was sent.
  body_->SetTransform(ToEngine(moveTarget_), body_->GetAngle());
}

// The work waits for the next sync, which applies masses after the colliders are refreshed, so
// several changes cost one pass.
void Rigidbody2D::MarkMassDirty() {
  massDirty_ = true;
  physics_.massesDirty_ = true;
}

void Rigidbody2D::ApplyMass() {
  massDirty_ = false;
  b2Body* b = Body();
  // mass_ is kept for later: SetBodyType calls this again if the body turns dynamic.
  if (b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  bool solid = false;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) solid |= f->GetDensity() > 0;
  b2MassData data;
  b->GetMassData(&data);
  // Keep the shapes' centre and spread, scaled to the mass the game asked for.
  data.I = solid ? data.I * mass_ / data.mass : 0;
  if (!solid) data.center.SetZero();
  data.mass = mass_;
  b->SetMassData(&data);
}

}  // namespace platform
