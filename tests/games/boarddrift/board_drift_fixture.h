#pragma once
// The Board Drift scene inside the session test setting, with a fixed random seed, and a
// driver that plays the way a good player does: hold while a sling point is in reach ahead,
// let go once the board has swung a quarter turn.
#include <cmath>

#include "core/session/session_fixture.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/boat.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/main_menu_gui.h"
#include "games/boarddrift/scene.h"
#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/util/random.h"

namespace test {

class BoardDriftTest : public SessionTest {
 protected:
  BoardDriftTest() {
    engine.scenes().Register(games::boarddrift::kBuildIndex, "BoardDrift",
                             games::boarddrift::BuildBoardDriftScene);
    platform::Random::InitState(7);
  }
  ~BoardDriftTest() override { games::pools::PoolManager::DisposeAll(); }

  // Opens the scene from the hub and taps the session's play: the main menu shows.
  void Open() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::boarddrift::kBuildIndex);
    Frames(1);
    core::InGameUi::instance->PlayGameFunc();
    Frames(2);
  }
  // Opens the scene and starts a run from the main menu.
  void OpenAndRun() {
    Open();
    games::boarddrift::MainMenuGUI::instance->OnPlayButtonClick();
    Frames(1);
  }

  games::boarddrift::Boat& boat() { return *games::boarddrift::Boat::instance(); }
  games::boarddrift::LevelController& road() {
    return *games::boarddrift::LevelController::instance();
  }
  games::boarddrift::GameplayController& controller() {
    return *games::boarddrift::GameplayController::instance();
  }
  games::boarddrift::ScoreHandler& score() { return *games::boarddrift::ScoreHandler::instance; }

  void Press() {
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerDown({270, 400}));
  }
  void Release() {
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerUp({270, 400}));
  }

  // Drives for `seconds`, tying to each new sling point once it is in reach ahead and letting
  // go after a quarter turn; stops early when the board dies. Returns the ropes tied.
  int Drive(float seconds) {
    int ties = 0;
    bool holding = false;
    float startAngle = 0;
    for (int f = 0; f < int(seconds * 60) && boat().isPlaying; ++f) {
      platform::GameObject* sling = boat()._slingPoint.get();
      if (!holding && sling && sling != lastTied_ && InReachAhead(*sling)) {
        Press();
        holding = true;
        lastTied_ = sling;
        startAngle = boat().angle();
      } else if (holding &&
                 std::fabs(platform::mathf::DeltaAngle(startAngle, boat().angle())) >= 89) {
        Release();
        holding = false;
      }
      const bool wasTied = boat().isRotate;
      if (trace) trace();
      Frames(1);
      if (!wasTied && boat().isRotate) ++ties;
    }
    if (holding) Release();
    Frames(1);
    return ties;
  }

  bool InReachAhead(platform::GameObject& sling) {
    // Road that crosses over or under carries sling points of other levels: not this one's.
    platform::Vec3 p = sling.transform().position();
    if (std::fabs(p.z - boat().transform().position().z) > 1.6f) return false;
    platform::Vec2 to{p.x - boat().rb->position().x, p.y - boat().rb->position().y};
    platform::Vec2 h = boat().heading();
    return to.x * h.x + to.y * h.y > 0 && std::hypot(to.x, to.y) <= boat()._radiusSlingPointMax;
  }

  platform::GameObject* lastTied_ = nullptr;
  std::function<void()> trace;
};

}  // namespace test
