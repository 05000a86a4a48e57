/*
 * Update drives the ball: it reads the tap once, passes MoveSpeed to the body, looks for ground
 * and only then lets the tap turn the ball. Turning changes MoveSpeed alone, so the body follows
 * on the next Update. The start and the fall are passed on to RidEvuGame, and the fall also stops
 * the camera. Diamonds are handled apart from this, in the trigger callback.
 */
#include "games/arcade/ridevu/ball_controller.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/ridevu/camera_follow.h"
#include "games/arcade/ridevu/rid_evu_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"

using namespace platform;

namespace games::ridevu {

void BallController::Start() {
  started_ = false;
  gameOver_ = false;
}

bool BallController::Tapped() {
  // Presses on the start and pause screens (time stopped) belong to their buttons.
  if (!core::GamesManager::GameStarted || Time::timeScale() <= 0) return false;
  // On a screen 1000 high, a press at y 750 counts and one at 850 does not.
  return Input::GetMouseButtonDown(0) &&
         Input::mousePosition().y < kTapAreaTop * float(Screen::height());
}

void BallController::Update() {
  auto* rb = GetComponent<Rigidbody>();
  if (!rb) return;
  const bool tap = Tapped();
  if (started_) {
    // Set before the ground check, so that the fall velocity from FallOff replaces it in the same
    // frame.
    rb->SetVelocity(MoveSpeed);
  } else if (tap && !gameOver_) {
    // The body gets this velocity only on the next Update, which is how SwitchDirections can tell
    // the starting tap from a turn.
    MoveSpeed = {speed, 0, 0};
    started_ = true;
    if (core::InGameUi::instance) core::InGameUi::instance->HideTutorial();
    if (RidEvuGame::instance) RidEvuGame::instance->GameStart();
  }

  const Vec3 at = transform().position();
  if (!Engine::Current().Get<Physics3D>().Raycast(at, Vec3{0, -1, 0}, kGroundRay)) FallOff();

  // Comes after the ground check, so a tap in the frame the ball falls neither turns it nor ticks.
  if (tap && !gameOver_) SwitchDirections();
}

void BallController::SwitchDirections() {
  auto* rb = GetComponent<Rigidbody>();
  // The tap that starts the run finds the ball still standing, so it does not also turn it.
  const Vec3 v = rb->velocity();
  if (v.z > 0)
    MoveSpeed = {speed, 0, 0};
  else if (v.x > 0)
    MoveSpeed = {0, 0, speed};
  else
    return;
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("tick"), {});
}

void BallController::FallOff() {
  gameOver_ = true;
  GetComponent<Rigidbody>()->SetVelocity({0, -fallSpeed, 0});
  // Update calls FallOff again on each frame without ground, so the flag keeps the timed
  // destruction to one request.
  if (!destroyQueued_) {
    destroyQueued_ = true;
    Destroy(gameObject(), kFallenSeconds);
  }
  if (Camera* camera = Camera::main())
    if (auto* follow = camera->GetComponent<CameraFollow>()) follow->gameOver = true;
  if (RidEvuGame::instance) RidEvuGame::instance->GameOver();
}

void BallController::OnTriggerEnter(Collider3D& other) {
  // A diamond already being destroyed is skipped, so that it cannot score twice.
  if (!other.gameObject().CompareTag(kDiamondTag) || other.gameObject().destroying()) return;
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  const Vec3 at = other.transform().position();
  if (particle) Destroy(Instantiate(particle, at, Quat::Identity()), kParticleSeconds);
  Destroy(other.gameObject());
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("coin"), {});
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
}

}  // namespace games::ridevu
