/*
 * Moves the player through a chain of tweens. Go walks to the stick's tip, and its completion adds
 * the point and tests the position against the next platform. Land walks back to the starting
 * place while the platforms shift left, so each walk begins at the same x; Fall drops the player
 * and shows the result.
 */
#include "games/arcade/stick/player_controller.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/stick/rotator.h"
#include "games/arcade/stick/stand_spawner.h"
#include "games/arcade/stick/stick_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::stick {
namespace {
TweenRunner& Tweens() { return Engine::Current().Get<TweenRunner>(); }
void PlayClip(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}
}  // namespace

void PlayerController::Start() {
  Vec3 p = transform().position();
  // This reads the hinge's x, so the hinge must already stand at the platform's edge.
  transform().SetPosition({rotator->transform().position().x - goOffset, p.y, p.z});
  goOffset = std::fabs(stick->transform().position().x - transform().position().x);
  originalPos = transform().position();
}

void PlayerController::Go() {
  if (animator) animator->SetBool("go", true);
  moving_ = true;
  // The offset covers the way to the hinge and the reach the stick itself: from x = -2.6 with
  // offset 0.3 and reach 2.5 the walk ends at 0.2.
  const float tip = transform().position().x + stick->reach() + goOffset;
  Ref<PlayerController> self(*this);
  Tweens().MoveTo(transform(), Axis::X, tip, kWalkSeconds).OnComplete([self] {
    if (!self) return;
    if (self->animator) self->animator->SetBool("go", false);
    // The point comes before the test, so a failed walk scores too.
    if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
    if (self->OnNextStand())
      self->Land();
    else
      self->Fall();
  });
}

bool PlayerController::OnNextStand() const {
  const Stand* next = standSpawner ? standSpawner->nextStand.get() : nullptr;
  if (!next) return false;
  const float x = transform().position().x, centre = next->transform().position().x;
  // A centre of 1 and a width of 1 accept x between 0.5 and 1.5.
  const float half = next->width() / 2;
  return x > centre - half && x < centre + half;
}

void PlayerController::Land() {
  PlayClip("success");
  Ref<PlayerController> self(*this);
  // The walk back lasts 0.5 s, as do the platform moves, and moving_ holds off a new stick until
  // it ends.
  Tweens().MoveTo(transform(), originalPos, kBackSeconds).OnComplete([self] {
    if (self) self->moving_ = false;
  });
  stick->Reset();
  rotator->Reset();
  // The hinge's Reset only moves it, so its turn back to upright is done here.
  rotator->transform().SetLocalEulerAngles({0, 0, 0});
  standSpawner->MoveStands();
}

void PlayerController::Fall() {
  fell_ = true;
  PlayClip("failure");
  rotator->Fall();
  Camera* camera = Camera::main();
  const float drop = camera ? camera->orthographicSize : 5;
  Tweens()
      .MoveTo(transform(), Axis::Y, transform().position().y - drop, kFallSeconds)
      .OnComplete([] {
        if (!core::GamesManager::instance || !core::InGameUi::instance) return;
        // The score decides the result, not the fall: reaching neededScore exactly is a win.
        if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
          core::InGameUi::instance->ShowLoseUi();
        else
          core::InGameUi::instance->ShowWinUi();
      });
}

}  // namespace games::stick
