/*
 * Keeps a target height and eases the camera's y toward it in every late update; play raises the
 * target, while UpdateCamPosition may also lower it.
 */
#include "games/templates/daruzivozoz/camera_follow.h"

#include "games/templates/daruzivozoz/player.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::daruzivozoz {

void CameraFollow::Awake() {
  _yPosCamera = transform().position().y;
  gameplay_ = Player::OnGameplay.Add([this] { StartMovingCamera(); });
}

void CameraFollow::OnDestroy() { Player::OnGameplay.Remove(gameplay_); }

void CameraFollow::FollowCam() {
  if (!_player) return;
  Vec3 at = transform().position();
  const float wanted = _player->GetPosition().y + _offsetCam;
  if (wanted > at.y && _startMoveCamera) _yPosCamera = wanted;
  // With ratio 2, a 0.1 s frame covers 0.2 of the gap; the clamp keeps a long frame from
  // overshooting.
  _yPosCameraSmooth =
      at.y + (_yPosCamera - at.y) * mathf::Clamp01(_smoothRatio * Time::deltaTime());
  at.y = _yPosCameraSmooth;
  transform().SetPosition(at);
}

}  // namespace games::daruzivozoz
