#include "platform/physics3d/collider3d.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/physics3d/bullet_glue.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"

namespace platform {
using namespace bullet;

namespace {
// A child collider's place in its body is worked out from world poses each step; rounding
// must not count as a move, or the body's shape would be rebuilt every step.
constexpr float kPlaceTolerance = 1e-4f;

bool Near(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) <= kPlaceTolerance && std::fabs(a.y - b.y) <= kPlaceTolerance &&
         std::fabs(a.z - b.z) <= kPlaceTolerance;
}

bool Near(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return dot >= 1 - kPlaceTolerance * kPlaceTolerance;
}
}  // namespace

Collider3D::Collider3D() : physics_(Engine::Current().Get<Physics3D>()), id_(physics_.NextId()) {
  physics_.colliders_.push_back(this);
}

Collider3D::~Collider3D() {
  Release();
  std::erase(physics_.colliders_, this);
}

void Collider3D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider3D::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

// A body being destroyed is passed over and the search goes on upwards, so the collider may join a
// body higher up or become static.
Rigidbody* Collider3D::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && !rb->destroying()) return rb;
  return nullptr;
}

Collider3D::ShapePose Collider3D::WorldShapePose() const {
  Vec3 scale = transform().lossyScale();
  Quat rotation = transform().rotation();
  // The centre is scaled first, then turned, then moved: centre (1, 0, 0) at scale 2 on an
  // unturned object at (5, 0, 0) lands at (7, 0, 0).
  return {transform().position() + rotation * Vec3::Scale(center_, scale), rotation, scale};
}

Rigidbody* Collider3D::NearestBody() {
  return nearestBody_.Get(physics_.bodiesMadeOrDeleted_, [this] { return attachedRigidbody(); });
}

void Collider3D::Refresh() {
  if (!enabled_ || destroying() || !gameObject().activeInHierarchy()) return Release();
  Rigidbody* rb = NearestBody();
  // Nothing the shape was placed from changed: no setting, no body, no transform from the
  // collider's object up to the root.
  if (mode_ != Mode::None && rb == rb_ && version_ == builtVersion_ &&
      !transform().ChangedSince(placedAt_))
    return;
  placedAt_ = Transform::ChangeStamp();
  Mode mode = rb && !isTrigger_ ? Mode::Child : Mode::Own;
  int group = mode == Mode::Child ? 0
              : isTrigger_        ? (rb ? kBodyTrigger : kStaticTrigger)
                                  : kStaticSolid;
  ShapePose pose = WorldShapePose();
  bool same = mode == mode_ && rb == rb_ && group == group_ && version_ == builtVersion_ &&
              pose.scale == builtScale_;
  if (mode == Mode::Child) {
    // The child shape sits where the collider is relative to its body's object.
    Quat bodyRotation = rb->transform().rotation();
    Quat inverse = bodyRotation.Inverse();
    Vec3 position = inverse * (pose.center - rb->transform().position());
    Quat rotation = (inverse * pose.rotation).Normalized();
    if (same && Near(position, childPosition_) && Near(rotation, childRotation_)) return;
    Release();
    childPosition_ = position;
    childRotation_ = rotation;
    Build(mode, rb, group, pose.scale);
    return;
  }
  if (!same) {
    Release();
    Build(mode, rb, group, pose.scale);
  }
  MoveOwnObject(pose);
}

void Collider3D::Build(Mode mode, Rigidbody* rb, int group, Vec3 scale) {
  mode_ = mode;
  rb_ = rb;
  group_ = group;
  builtVersion_ = version_;
  builtScale_ = scale;
  shape_ = MakeShape(scale);
  if (mode == Mode::Child) return rb->AttachCollider(*this);

  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  object_->setUserPointer(this);
  object_->setUserIndex(int(rb ? rb->id_ : id_));  // pairs with its own body are filtered out
  object_->setUserIndex2(kColliderLink);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (rb) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // moved by hand with its body
  object_->setCollisionFlags(flags);
  // Triggers are tested every step, also against sleeping bodies and static colliders.
  if (isTrigger_) object_->setActivationState(DISABLE_DEACTIVATION);
  ownPosition_ = {};
  ownRotation_ = {};
  object_->setWorldTransform(ToBt(ownPosition_, ownRotation_));
  physics_.world_->addCollisionObject(object_.get(), group, MaskOf(group));
  boundsStale_ = true;
}

void Collider3D::MoveOwnObject(const ShapePose& pose) {
  if (pose.center == ownPosition_ && pose.rotation == ownRotation_) return;
  ownPosition_ = pose.center;
  ownRotation_ = pose.rotation;
  object_->setWorldTransform(ToBt(pose.center, pose.rotation));
  physics_.world_->updateSingleAabb(object_.get());
  boundsStale_ = false;
  if (!isTrigger_) physics_.WakeAround(*object_);
}

// Works in any mode. The order matters: the body and the world let go first, then the object is
// deleted, and last the shape it points to.
void Collider3D::Release() {
  if (mode_ == Mode::Child) rb_->DetachCollider(*this);
  if (object_) physics_.world_->removeCollisionObject(object_.get());
  object_.reset();
  shape_.reset();
  mode_ = Mode::None;
  rb_ = nullptr;
}

// Does not call DetachCollider, because the body has already dropped the shape. Mode None makes
// the next Refresh build again for whatever body is then found.
void Collider3D::ForgetBody() {
  shape_.reset();
  mode_ = Mode::None;
  rb_ = nullptr;
}

}  // namespace platform
