#pragma once
// CameraFollow: after every update the camera glides along the track behind the ball (only its
// z follows), critically damped over _smoothTime.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::dodadur {

class CameraFollow : public platform::Behaviour {
 public:
  // Layout values.
  float _smoothTime = 0.45f;
  platform::Ref<platform::Transform> _target;
  bool _stopFollowing = false;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float _offsetZ = 0;
  platform::Vec3 _currentVelocity;
};

}  // namespace games::dodadur
