/*
 * Places the ball each frame from a hop phase, sideways drags and forward travel. Phase and travel
 * advance at the same rate, so one hop covers one row. Touching a block restarts the phase, lines
 * the ball up with its row and quickens the next hop; without a touch the phase runs on and the
 * attempt ends.
 */
#include "games/arcade/dododeva/dodod_eva_ball.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/dododeva/dodod_eva_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/animator.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"

using namespace platform;

namespace games::dododeva {

void DododEva_Ball::Start() {
  const Vec3 at = transform().position();
  xPos = at.x;
  zPos = at.z;
}

Vec2 DododEva_Ball::NormalizedMousePos() {
  const int w = Screen::width(), h = Screen::height();
  const Vec3 p = Input::mousePosition();
  return {(p.x - float(w / 2)) / float(w), (p.y - float(h / 2)) / float(h)};
}

void DododEva_Ball::Steer() {
  const bool inArea = Input::mousePosition().y < kSteerAreaTop * float(Screen::height());
  if (Input::GetMouseButtonHeld(0) && inArea && core::GamesManager::GameStarted) {
    const Vec2 p = NormalizedMousePos();
    // The first frame of a drag only records the pointer, so the ball does not jump to it. Later,
    // moving from 0.10 to 0.15 shifts the ball by 0.5 units.
    if (PrevMousePos.x != kNoDrag.x || PrevMousePos.y != kNoDrag.y)
      xPos += (p.x - PrevMousePos.x) * kSteerUnits;
    PrevMousePos = p;
  }
  if (Input::GetMouseButtonUp(0)) PrevMousePos = kNoDrag;
}

void DododEva_Ball::Update() {
  const float dt = Time::deltaTime();
  yT += dt * Speed;
  // Phases 0 and 1 are at landing height and 0.5 is 1.5 above it; by phase 2 the ball is 12 below.
  yPos = kHopHeight * yT * (1 - yT) + kLandingY;
  Steer();
  if (!losed) {
    zPos += dt * DododEva_Manager::kRowStep * Speed;
    if (yT > kFallenPhase) EndAttempt();
  }
  transform().SetPosition({xPos, yPos, zPos});
}

void DododEva_Ball::EndAttempt() {
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  // Update calls this only while losed is false, so setting it here shows the result once.
  losed = true;  // the ball falls on but no longer moves forward
  if (!core::GamesManager::instance || !core::InGameUi::instance) return;
  if (core::GamesManager::Score >= core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowWinUi();
  else
    core::InGameUi::instance->ShowLoseUi();
}

void DododEva_Ball::OnTriggerEnter(Collider3D& other) {
  if (!other.gameObject().CompareTag(DododEva_Manager::kBlockTag)) return;
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  // Onto the tile row exactly (a ball halfway between two rows goes to the even one).
  const float row = DododEva_Manager::kRowStep;
  // Snapping keeps frame-time errors from adding up over many hops: 2.9 and 3.1 rows both become
  // row 3.
  zPos = row * std::nearbyint(transform().position().z / row);
  yT = 0;
  if (auto* anim = other.gameObject().GetComponentInParent<Animator>())
    anim->SetTrigger(DododEva_Manager::kFinishAnim);
  if (DododEvaManager) DododEvaManager->NewTile();
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
  // Tested before the step is added, so the speed can end up to one step above the cap.
  if (Speed < kSpeedCap) Speed += kSpeedStep;
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("pop"), {});
}

}  // namespace games::dododeva
