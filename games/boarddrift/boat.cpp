/*
 * Drives the board through a set of flags that Update reads each frame. Nothing moves until the
 * PLAY state arrives; from then on Update derives the velocity from the heading, and a press or
 * release leads to Attach or Detach. Trigger contacts maintain the sling areas the board is in and
 * choose the current sling point, the one Attach ties to. Coroutines run beside Update for the
 * rope's picture, the snap to a right angle, the picture's tilt and the level-up dash. The rope,
 * snap and dash end when a flag they poll changes, so those flags are also their stop signals.
 */
#include "games/boarddrift/boat.h"

#include <cmath>

#include "games/arcade/pools/look_at_2d.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/sounds_manager.h"
#include "games/boarddrift/ui_controller.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/collider2d.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/ui/event_system.h"

using namespace platform;

namespace games::boarddrift {

namespace {

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
float UnsignedAngle(Vec2 a, Vec2 b) {
  const float lengths = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1, where acos has no result.
  const float cos = mathf::Clamp((a.x * b.x + a.y * b.y) / lengths, -1, 1);
  return std::acos(cos) * mathf::Rad2Deg;
}

// fmod keeps the sign of its argument, so -30 stays -30 and becomes 330 here.
float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}

}  // namespace

float Boat::AngleCorrectionFor(float angle) {
  const float r = std::fmod(Wrap360(angle), 90.0f);
  return r > 45 ? r - 90 : r;
}

bool Boat::IsPerfectExit(float angle, Vec2 offset, float distance, float delta) {
  // Rounded half to even; 4 (just short of 180) is the same axis as 0.
  const int k = int(std::nearbyint(std::fmod(Wrap360(angle), 180.0f) / 45));
  // Takes the offset across the direction of travel. At 92 degrees k is 2, so y counts: with
  // offset (0.3, -1.7), distance 1.9 and delta 0.5, the error is 0.2 and the exit is perfect.
  const float b = (k == 0 || k == 3 || k == 4) ? offset.x : offset.y;
  return std::fabs(distance - std::fabs(b)) <= delta;
}

float Boat::angle() const { return Wrap360(rb->rotation()); }

Vec2 Boat::heading() const {
  const float a = rb->rotation() * mathf::Deg2Rad;
  // Rotation 0 gives (0, 1) and 90 gives (-1, 0): angles grow counter-clockwise from +y.
  return {-std::sin(a), std::cos(a)};
}

float Boat::heightDelta() const {
  LevelController* road = LevelController::instance();
  return road ? road->heightDelta() : LevelController::kDefaultHeightDelta;
}

void Boat::Start() {
  if (GameplayController* controller = GameplayController::instance())
    controller->Subscribe(*this, [this](states s) { OnStateChanged(s); });
  if (_distanceJoint) {
    // Like a rope, the joint only limits how far away the board may get, and it stays off until
    // Attach.
    _distanceJoint->SetMaxDistanceOnly(true);
    _distanceJoint->SetEnabled(false);
  }
  StartCoroutine(TiltPicture());
}

void Boat::OnStateChanged(states s) {
  if (s == states::PLAY) isPlaying = true;
}

void Boat::Update() {
  if (!isPlaying) {
    if (_particleSmoke && _particleSmoke->isPlaying()) _particleSmoke->Stop();
    return;
  }
  if (_particleSmoke && !_particleSmoke->isPlaying()) _particleSmoke->Play();

  // Speed towards the cruise speed.
  const float dt = Time::deltaTime();
  // Speeding up may overshoot by one step, and the 0.05 window then settles it: 3.98 plus 0.05 is
  // 4.03, and the next frame sets 4. After a dash the excess wears off at `force` per second.
  if (_cForce < speed) {
    _cForce += force * dt;
  } else if (_cForce > speed) {
    if (_cForce - speed <= 0.05f)
      _cForce = speed;
    else
      _cForce -= force * dt;
  }
  const Vec2 h = heading();
  rb->SetVelocity({h.x * _cForce, h.y * _cForce});

  // One touch: a press over a button belongs to the button.
  if (Input::GetMouseButtonDown(0) && !Engine::Current().Get<EventSystem>().IsPointerOverUI() &&
      isDetectedSlingPoint)
    Attach();
  // Runs on any release during play, even when no rope was tied, so Detach has to cope with an
  // untied board.
  if (Input::GetMouseButtonUp(0)) Detach();

  if (!isRotate) {
    if (screech_audio) screech_audio->Stop();
    return;
  }
  if (screech_audio && !screech_audio->isPlaying()) screech_audio->Play();

  const Vec2 position = rb->position();
  const Vec2 anchor = _distanceJoint->connectedAnchor();
  const Vec2 toAnchor = anchor - position;
  angleTest = UnsignedAngle(h, toAnchor);
  const float distance = Length(toAnchor);
  // The rope shortens as the board comes nearer and never lengthens, so the swing keeps the
  // closest distance reached.
  if (distance < _distanceJoint->distance()) _distanceJoint->SetDistance(distance);
  // Up to 90 degrees the board is still approaching and drives straight on. Past 90 it has gone by
  // the closest point, and only then is it turned about the anchor.
  if (angleTest > 90) {
    if (!_isTrailsOn) {
      SetTrails(true);
      if (_particleDrift) _particleDrift->Play();
    }
    const float before = rb->rotation();
    rb->SetRotation(pools::LookAt2DAngle(position, before, anchor));
    const float change = mathf::DeltaAngle(before, rb->rotation());
    if (_particleDrift) {
      Transform& t = _particleDrift->transform();
      Vec3 s = t.localScale();
      t.SetLocalScale({change > 0 ? -1.0f : 1.0f, s.y, s.z});
    }
  }
}

void Boat::Attach() {
  GameObject* sling = _slingPoint.get();
  if (!sling || !_distanceJoint) return;
  const Vec2 at = Flat(sling->transform().position());
  const float distance = Length(at - rb->position());
  // Being inside the trigger area is not enough; a press from too far away does nothing.
  if (distance > _radiusSlingPointMax) return;
  // Ends a running CorrectAngle, which would otherwise keep turning the board during the swing.
  isAngleCorrecting = false;
  isRotate = true;
  _distanceJoint->SetConnectedAnchor(at);
  _distanceJoint->SetDistance(distance);
  // Enabled last, so the joint never acts with the previous anchor or length.
  _distanceJoint->SetEnabled(true);
  _isLineShow = true;
  if (swoosh_audio) swoosh_audio->Play();
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  if (GUIManager* screens = GUIManager::instance.get()) screens->HideTutorialGUI();
  StartCoroutine(DrawRope());
}

Routine Boat::DrawRope() {
  if (!_lineRenderer) co_return;
  _lineRenderer->SetPositionCount(2);
  const Vec2 anchor = _distanceJoint->connectedAnchor();
  const float anchorZ =
      _slingPoint ? _slingPoint->transform().position().z : transform().position().z;
  // At _slingLineSpeed 5 the rope's tip reaches the anchor after 0.2 s; the loop then goes on so
  // that the line follows the board until Detach clears the flag.
  for (float p = 0; _isLineShow;) {
    const Vec3 from = transform().position();
    const Vec3 to{anchor.x, anchor.y, anchorZ - 0.02f};
    const float f = mathf::Clamp01(p);
    _lineRenderer->SetPosition(0, {from.x, from.y, from.z - 0.02f});
    _lineRenderer->SetPosition(1, from + (to - from) * f);
    p += _slingLineSpeed * Time::deltaTime();
    co_await NextFrame();
  }
}

void Boat::Detach() {
  _isLineShow = false;
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
  isRotate = false;
  if (_distanceJoint) _distanceJoint->SetEnabled(false);
  const float a = angle();
  angleCorrection = AngleCorrectionFor(a);
  // Left unwrapped on purpose of the turn's direction: at 350 the correction is -10 and the target
  // 360, so the board turns 10 degrees rather than back through 350.
  rotationTarget = a - angleCorrection;
  // One verdict for each sling point taken; further releases at the same one leave the streak
  // alone.
  if (_slingPoint && !_isSlingCheckedPerfect) {
    _perfectSlings = IsSlingExitPerfect() ? _perfectSlings + 1 : 0;
    _isSlingCheckedPerfect = true;
    if (UIController* ui = UIController::instance()) ui->SetPerfectCount(_perfectSlings);
  }
  StartCoroutine(CorrectAngle());
  if (_particleDrift) _particleDrift->Stop();
  SetTrails(false);
}

bool Boat::IsSlingExitPerfect() const {
  if (!_slingPoint) return false;
  const Vec2 offset = Flat(_slingPoint->transform().position()) - rb->position();
  return IsPerfectExit(angle(), offset, _perfectDriftDistance, _perfectDriftDelta);
}

Routine Boat::CorrectAngle() {
  if (isAngleCorrecting) co_return;
  isAngleCorrecting = true;
  // The target is taken once: a release during the correction must not send it the long way
  // round from the old start.
  const float r0 = angle(), target = rotationTarget;
  if (std::fabs(r0 - target) <= 0.01f) {
    isAngleCorrecting = false;  // done already; a later release must be able to correct again
    co_return;
  }
  for (float p = 0; p < 1;) {
    co_await WaitEndOfFrame();
    if (!isAngleCorrecting) co_return;  // a new Attach took over
    p += angleSpeed * Time::deltaTime();
    rb->SetRotation(r0 + (target - r0) * p);
  }
  isAngleCorrecting = false;
}

float Boat::SignedAngleToSlingPoint() const {
  if (!isRotate || !_distanceJoint) return 0;
  const Vec2 h = heading();
  const Vec2 to = _distanceJoint->connectedAnchor() - rb->position();
  if (to.x == 0 && to.y == 0) return 0;
  // Cross and dot product give a signed angle, positive when the anchor is to the left: heading
  // (0, 1) with the anchor towards (-1, 0) gives 90, which the multiplier 0.2 turns into a tilt of
  // 18.
  return std::atan2(h.x * to.y - h.y * to.x, h.x * to.x + h.y * to.y) * mathf::Rad2Deg;
}

Routine Boat::TiltPicture() {
  _isBoatSpriteRotate = true;
  for (;;) {
    if (GameObject* picture = _BoatSpriteTransform.get()) {
      Transform& t = picture->transform();
      const Vec3 e = t.localEulerAngles();
      const float target = SignedAngleToSlingPoint() * _driftAngleMultiplier;
      // DeltaAngle reads a stored 350 as -10, so the picture returns to 0 the short way.
      const float z = mathf::MoveTowards(mathf::DeltaAngle(0, e.z), target,
                                         _driftAngleSpeed * Time::deltaTime());
      t.SetLocalEulerAngles({e.x, e.y, z});
    }
    co_await NextFrame();
  }
}

void Boat::SetTrails(bool on) {
  // Set even when there is no template, so Update starts the drift effect once per swing and not
  // every frame.
  _isTrailsOn = on;
  if (on) {
    if (!_trails) return;
    GameObject& copy = pools::PoolManager::Get(_trails);
    copy.SetParent(&gameObject(), false);
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalRotation(Quat::Identity());
    copy.SetActive(true);
    _trailsCurrent = copy;
    return;
  }
  // The marks stay where they were drawn, back under their pool's holder.
  if (GameObject* current = _trailsCurrent.get()) {
    pools::Pool* pool = pools::PoolManager::Find(_trails);
    current->SetParent(pool ? pool->holder() : nullptr, true);
  }
  _trailsCurrent = nullptr;
}

void Boat::OnTriggerEnter2D(Collider2D& other) {
  if (!isPlaying) return;
  GameObject& o = other.gameObject();
  const float dz = std::fabs(o.transform().position().z - transform().position().z);
  if (o.CompareTag(Tags::SlingPoint)) {
    slingsInReach_.push_back(o);
    TakeSlingPoint(o);
    if (ScoreHandler* score = ScoreHandler::instance.get()) score->SetScore(score->score() + 1);
  } else if (o.CompareTag(Tags::HeightChange)) {
    if (dz <= 1.1f * heightDelta()) ChangeHeight(o.transform().position().z);
  } else if (o.CompareTag(Tags::Wall)) {
    // A wall a full level away has dz equal to heightDelta and is ignored, so the board can pass
    // over or under it.
    if (dz < 0.51f * heightDelta()) Death();
  } else if (o.CompareTag(Tags::Star)) {
    o.SetActive(false);
    if (ScoreHandler* score = ScoreHandler::instance.get())
      score->SetSpecialPoints(score->specialPoints() + 1);
    // Played here rather than by the star: the star is switched off within this same contact.
    if (SoundsManager* sounds = SoundsManager::instance.get())
      if (AudioSource* diamond = sounds->DiamondSound.get())
        AudioSource::PlayClipAtPoint(diamond->clip, o.transform().position(), diamond->volume);
  }
}

void Boat::OnTriggerExit2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  if (!o.CompareTag(Tags::SlingPoint)) return;
  // Also drops references whose objects are gone, which back() below relies on.
  std::erase_if(slingsInReach_, [&](const Ref<GameObject>& s) { return !s || s.get() == &o; });
  if (_slingPoint.get() != &o) return;
  // The areas of a turn and of the next one overlap: leaving one while still in the other keeps
  // the other in reach. A board put back by the second chance is in both without entering
  // either again, and would otherwise find no sling point at the turn ahead.
  if (!slingsInReach_.empty()) {
    TakeSlingPoint(*slingsInReach_.back());
    return;
  }
  isDetectedSlingPoint = false;
  _slingPoint = nullptr;
}

void Boat::TakeSlingPoint(GameObject& sling) {
  if (_slingPoint.get() != &sling) _isSlingCheckedPerfect = false;
  _slingPoint = sling;
  isDetectedSlingPoint = true;
}

void Boat::ChangeHeight(float z) {
  Vec3 p = transform().position();
  // Smaller z is nearer the camera. With a level of 1 and a piece at -2, a board at -1 moves to
  // -2, while one at -3 is already above and stays.
  if (p.z > z - heightDelta() / 2) transform().SetPosition({p.x, p.y, z});
}

void Boat::Death() {
  rb->SetVelocity({});
  // Stops Update from setting the velocity again, makes later contacts return early and ends a
  // dash.
  isPlaying = false;
  if (_particleDrift) _particleDrift->Stop();
  if (_particleSmoke) _particleSmoke->Stop();
  if (_particleDeath) _particleDeath->Play();
  if (crash_audio) crash_audio->Play();
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  if (screech_audio) screech_audio->Stop();
  if (GameplayController* controller = GameplayController::instance()) controller->Death();
}

void Boat::LevelUp(float alignPos, bool isCoordX, float length) {
  // Compounds over the run: 4, 4.4, 4.84.
  speed *= 1.1f;
  if (UIController* ui = UIController::instance()) ui->LeveUp();
  StartCoroutine(LevelUpDash(alignPos, isCoordX, length));
}

Routine Boat::LevelUpDash(float alignPos, bool isCoordX, float length) {
  const Vec2 begin = rb->position();
  const float start = isCoordX ? begin.y : begin.x;
  for (;;) {
    Vec2 p = rb->position();
    if (!isPlaying || std::fabs((isCoordX ? p.y : p.x) - start) >= length) co_return;
    // Set again each frame, since Update keeps pulling the speed back down.
    _cForce = 2 * speed;
    float& side = isCoordX ? p.x : p.y;
    // Closes a share of the gap equal to the frame time, so the board eases towards the line
    // without jumping.
    side += (alignPos - side) * Time::deltaTime();
    rb->SetPosition(p);
    co_await NextFrame();
  }
}

void Boat::SetPosition(Vec3 position, Quat rotation) {
  Detach();
  // Cancels the correction Detach has just started, which would turn the board away from the
  // rotation given here.
  isAngleCorrecting = false;
  rb->SetPosition({position.x, position.y});
  transform().SetPosition({position.x, position.y, position.z - heightDelta() / 2});
  rb->SetRotation(rotation.EulerAngles().z);
  rb->SetVelocity({});
}

}  // namespace games::boarddrift
