#pragma once
// Position, rotation and scale of an object relative to its parent. Rotation is a quaternion;
// the Euler accessors work in degrees.
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"

namespace platform {

enum class Space { Self, World };

class Transform : public Component {
 public:
  // Local values (relative to the parent).
  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  // For a caller that holds a unit rotation already (the 2D physics write-back, for every body
  // every step): stored as given, without the divisions of normalizing it again.
  void SetUnitLocalRotation(Quat unit) { localRotation_ = unit; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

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

 private:
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace platform
