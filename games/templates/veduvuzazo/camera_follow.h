#pragma once
// CameraFollow: the camera keeps its distance ahead of the ball along x; height and depth stay.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::veduvuzazo {

class CameraFollow : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> _target;

  // The camera stands still from now on.
  void StopFollowingTarget() { _stopFollowing = true; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float _offsetX = 0;
  bool _stopFollowing = false;
};

}  // namespace games::veduvuzazo
