#pragma once
// Position, rotation and scale of an object relative to its parent. Rotation is a quaternion;
// the Euler accessors work in degrees. Every change of the local values (and of the parent) is
// marked, so a system that keeps something made from a world pose can tell cheaply whether it
// is still right.
#include <cassert>
#include <cstdint>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"

namespace platform {

enum class Space { Self, World };

class Transform : public Component {
 public:
  // Local values (relative to the parent).
  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    MarkChanged();
  }
  // For a caller that holds a unit rotation already (the 2D physics write-back, for every body
  // every step): stored as given, without the divisions of normalizing it again.
  void SetUnitLocalRotation(Quat unit) {
    localRotation_ = unit;
    MarkChanged();
  }
  // The same with the local position, as one change, for a caller that knows this is a plain
  // transform (no RectTransform, whose local position follows its anchors): the 2D physics
  // write-back of a root body, which calls no override for it.
  void SetPlainLocalPose(Vec3 position, Quat unitRotation) {
    assert(!anchored_ && "a RectTransform places itself from its anchors");
    localPosition_ = position;
    localRotation_ = unitRotation;
    MarkChanged();
  }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
  }

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // World scale as the product of the scales up the chain (ignores skew from rotation).
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);

  // The parent's transform, or nullptr for a root object.
  Transform* parent() const;

  // The change marks: `ChangeStamp()` is now; `ChangedSince(stamp)` tells whether this transform
  // or one above it changed (or was moved to another parent) after that; with `upTo`, only the
  // transforms below that one count. A chain with an anchored rectangle in it counts as
  // changed: its place follows its parent's size.
  // `ChangedHereSince(stamp)` looks at this transform alone (for a root, the same answer).
  // Inline: the physics worlds ask for every body at every step.
  static uint64_t ChangeStamp() { return changeClock_; }
  bool ChangedSince(uint64_t stamp, const Transform* upTo = nullptr) const {
    if (this == upTo) return false;
    return ChangedHereSince(stamp) || AboveChangedSince(stamp, upTo);
  }
  bool ChangedHereSince(uint64_t stamp) const { return changed_ > stamp || anchored_; }

 protected:
  // Marks a change of the local values (SetLocalPosition overrides call it too).
  void MarkChanged() { changed_ = ++changeClock_; }
  bool anchored_ = false;  // a RectTransform, placed from its parent's rectangle

 private:
  friend class GameObject;  // marks a change of parent
  bool AboveChangedSince(uint64_t stamp, const Transform* upTo) const;
  // Advanced by every change of any transform on this thread (each engine lives on one thread).
  static inline thread_local uint64_t changeClock_ = 0;
  uint64_t changed_ = 0;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace platform
