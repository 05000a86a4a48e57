#pragma once
// PlayerMovement: the ball's hops. Each hop carries the ball _jumpDistance forward in _jumpTime
// of game time along a straight line (the height comes from the physics body: an upward speed
// and the world's gravity, both worked out from the hop's height and time), while the ball
// glides sideways towards the slider's target.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/util/event.h"

namespace games::dodadur {

class PlayerMovement : public platform::Behaviour {
 public:
  // Layout values.
  float _jumpHeight = 5;               // units
  float _jumpTime = 1;                 // seconds of game time a hop lasts
  float _jumpDistance = 8;             // units forward a hop
  float _maxPosX = 3;                  // the sideways target is _maxPosX x the slider value
  float _smoothHorizontalTime = 0.2f;  // seconds

  // Starts a hop from where the ball stands to the next platform along the track.
  void Jump();
  // Puts the ball back on the platform it last landed on, at sideways `position.x`.
  void Revive(platform::Vec3 position);
  // The slider's value: the new sideways target.
  void HorizontalMovement(float value);
  // Places the ball for hop progress `t` (0..1).
  void Move(float t);

  float yVelocity() const { return _yVelocity; }
  float yGravity() const { return _yGravity; }
  float endVal() const { return _endVal; }
  platform::Vec3 playerPos() const { return _playerPos; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  platform::Ref<platform::Rigidbody> _rb;
  float _xVelocity = 0;
  float _yVelocity = 0;
  float _yGravity = 0;
  float _elapsedTime = 0;
  float _startVal = 0, _endVal = 0;
  platform::Vec3 _playerPos;
  platform::ListenerId dragListener_ = 0;
};

}  // namespace games::dodadur
