/*
 * The ball reaches the game through the static instance and calls GameStart, then GameOver.
 * GameStart wakes the spawner, and GameOver sets the flag the spawner polls before it chooses the
 * result screen.
 */
#include "games/arcade/ridevu/rid_evu_game.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/ridevu/platform_spawner.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::ridevu {

Ref<RidEvuGame> RidEvuGame::instance;

namespace {
// The constant exists for its initializer, which registers the reset at program start.
const bool kStaticsReset = OnAppRestart([] { RidEvuGame::instance = nullptr; });
}  // namespace

void RidEvuGame::Awake() {
  if (!instance) instance = this;
}

void RidEvuGame::Start() { gameOver = false; }

void RidEvuGame::OnDestroy() {
  // Only the registered game clears the reference, so the end of another one leaves it in place.
  if (instance.get() == this) instance = nullptr;
}

void RidEvuGame::GameStart() {
  GameObject* spawner = FindObject("PlatformSpawner");
  if (auto* laying = spawner ? spawner->GetComponent<PlatformSpawner>() : nullptr)
    laying->StartSpawningPlatforms();
}

void RidEvuGame::GameOver() {
  // Set ahead of the early return, so the path stops growing even without a session.
  gameOver = true;
  if (!core::GamesManager::instance || !core::InGameUi::instance) return;
  // Reaching the needed score is enough: with 12 needed, 12 wins and 11 loses.
  if (core::GamesManager::Score >= core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowWinUi();
  else
    core::InGameUi::instance->ShowLoseUi();
}

}  // namespace games::ridevu
