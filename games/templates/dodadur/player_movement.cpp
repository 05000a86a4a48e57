/*
 * Moves the ball by two means: forward and sideways by setting the transform each frame, up and
 * down by the rigidbody under gravity. Jump sets a hop's start and end z and resets the clock, and
 * Update turns the elapsed time into progress for Move. The slider's event changes the sideways
 * target alone.
 */
#include "games/templates/dodadur/player_movement.h"

#include "games/templates/dodadur/player_input.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/physics3d.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::dodadur {

void PlayerMovement::Awake() { _rb = GetComponent<Rigidbody>(); }

void PlayerMovement::Start() {
  // Half the hop rises and half falls. With height 5 and time 1, half is 0.5, the speed 2 * 5 /
  // 0.5 = 20 and the gravity -20 / 0.5 = -40, which brings the speed to 0 at 5 units.
  const float half = _jumpTime * 0.5f;
  _yVelocity = 2 * _jumpHeight / half;
  _yGravity = -_yVelocity / half;
  // A global setting of the 3D world, left as it is when the scene ends.
  Engine::Current().Get<Physics3D>().SetGravity({0, _yGravity, 0});
}

void PlayerMovement::OnEnable() {
  dragListener_ = PlayerInput::OnPointerDrag.Add([this](float v) { HorizontalMovement(v); });
}

void PlayerMovement::OnDisable() { PlayerInput::OnPointerDrag.Remove(dragListener_); }

void PlayerMovement::Update() {
  _elapsedTime += Time::deltaTime();
  Move(_elapsedTime / _jumpTime);
}

void PlayerMovement::Jump() {
  _elapsedTime = 0;
  _startVal = transform().position().z;
  // Counted from the last goal and not from the ball's z, so goals stay at 8, 16, 24, in step with
  // the spawner's gap.
  _endVal += _jumpDistance;
  if (_rb) {
    Vec3 v = _rb->velocity();
    _rb->SetVelocity({v.x, _yVelocity, v.z});
  }
}

void PlayerMovement::Move(float t) {
  const Vec3 at = transform().position();
  // Before the first hop both are 0, so the ball stays put. The return skips the sideways glide
  // too.
  if (at.z == _endVal) return;  // arrived: the ball waits for its landing
  _playerPos.z = _startVal + (_endVal - _startVal) * mathf::Clamp01(t);
  const float x =
      mathf::SmoothDamp(at.x, _playerPos.x, _xVelocity, _smoothHorizontalTime, Time::deltaTime());
  transform().SetPosition({x, at.y, _playerPos.z});
}

void PlayerMovement::HorizontalMovement(float value) { _playerPos.x = _maxPosX * value; }

void PlayerMovement::Revive(Vec3 position) {
  // The missed hop had already added its distance; taking it off goes from 24 back to 16, and the
  // next Jump adds it again.
  _endVal -= _jumpDistance;
  _playerPos.x = position.x;
  transform().SetPosition({position.x, 0, _endVal});
  gameObject().SetActive(true);
}

}  // namespace games::dodadur
