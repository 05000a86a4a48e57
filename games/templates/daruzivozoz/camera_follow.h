#pragma once
// CameraFollow: from the first tap the camera heads smoothly for _offsetCam above the ball, and
// only upwards; a revive may send it down to the checkpoint (UpdateCamPosition).
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class Player;

class CameraFollow : public platform::Behaviour {
 public:
  // Layout values.
  platform::Ref<Player> _player;
  float _offsetCam = 2;
  float _smoothRatio = 2;  // share of the way covered per second

  // Heads for _offsetCam above `pos` (up or down).
  void UpdateCamPosition(platform::Vec2 pos) { _yPosCamera = pos.y + _offsetCam; }

  float targetY() const { return _yPosCamera; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override { FollowCam(); }

 private:
  void FollowCam();
  void StartMovingCamera() { _startMoveCamera = true; }

  float _yPosCamera = 0;
  float _yPosCameraSmooth = 0;
  bool _startMoveCamera = false;
  platform::ListenerId gameplay_ = 0;
};

}  // namespace games::daruzivozoz
