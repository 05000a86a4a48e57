/*
 * Computes world poses on demand by recursing up the parent chain; setters convert a world value
 * into the parent's space and store it as local. No world value is cached, so a moved parent shows
 * in its children's next read.
 */
#include "platform/object/transform.h"

#include "platform/object/game_object.h"

namespace platform {

bool Transform::AboveChangedSince(uint64_t stamp, const Transform* upTo) const {
  // `upTo` must be null or a transform above this one: the walk ends only there.
  for (const Transform* t = parent(); t != upTo; t = t->parent())
    if (t->ChangedHereSince(stamp)) return true;
  return false;
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
  Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, rotate, then offset: unrotated at x = 1 with scale 2, local x = 3 gives 7.
  Vec3 inParent = localPosition() + localRotation_ * Vec3::Scale(localScale_, local);
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 v = localRotation_.Inverse() * (inParent - localPosition());
  // An axis scaled to 0 cannot be undone; it gives 0, not infinity or NaN.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::Translate(Vec3 delta, Space space) {
  // Self rotates `delta` but never scales it: its length is in world units.
  if (space == Space::World)
    SetPosition(position() + delta);
  else
    SetPosition(position() + rotation() * delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat r = Quat::Euler(eulerDegrees);
  // The right-hand factor turns about the object's own axes, the left-hand one about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

}  // namespace platform
