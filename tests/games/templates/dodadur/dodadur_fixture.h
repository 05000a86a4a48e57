#pragma once
// The Doda Dur scene inside the session test setting (hub at index 1, MainManager, a local ad
// network with 1 s videos), with a fixed random seed and helpers to steer and to watch a video.
#include "core/session/session_fixture.h"
#include "games/templates/dodadur/game_manager.h"
#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/dodadur/platform_spawner.h"
#include "games/templates/dodadur/player_behaviour.h"
#include "games/templates/dodadur/player_movement.h"
#include "games/templates/dodadur/scene.h"
#include "games/templates/dodadur/score_manager.h"
#include "platform/scene/find.h"
#include "platform/ui/slider.h"
#include "platform/util/random.h"

namespace test {

class DodaDurTest : public SessionTest {
 protected:
  DodaDurTest() {
    engine.scenes().Register(games::dodadur::kBuildIndex, "Doda Dur",
                             games::dodadur::BuildDodaDurScene);
    platform::Random::InitState(3);
  }
  // Opens the scene from the hub and taps play; the ball waits on its start platform.
  void OpenAndPlay() {
    LoadGame();
    core::InGameUi::instance->PlayGameFunc();
    Frames(2);
  }

  games::dodadur::GameManager& game() {
    return *platform::FindObjectOfType<games::dodadur::GameManager>();
  }
  games::dodadur::ScoreManager& score() {
    return *platform::FindObjectOfType<games::dodadur::ScoreManager>();
  }
  games::dodadur::PlayerBehaviour& ball() {
    return *platform::FindObjectOfType<games::dodadur::PlayerBehaviour>(true);
  }
  games::dodadur::PlatformSpawner& spawner() {
    return *platform::FindObjectOfType<games::dodadur::PlatformSpawner>();
  }
  games::dodadur::MenuManager& menus() {
    return *platform::FindObjectOfType<games::dodadur::MenuManager>();
  }
  platform::Slider& slider() {
    return *platform::FindObject("_uiSlider")->GetComponent<platform::Slider>();
  }

  // Sideways offset of the `n`th platform made (1-based).
  float PlatformX(int n) {
    return spawner().gameObject().Child(size_t(n - 1)).Child(0).transform().localPosition().x;
  }
  // Moves the slider so that the ball heads for sideways position `x`.
  void SteerTo(float x) {
    slider().SetValue(x / ball().GetComponent<games::dodadur::PlayerMovement>()->_maxPosX);
  }
  // Steers over each next platform until `landings` more have scored (false on time-out).
  bool Land(int landings) {
    const int target = score().Score() + landings;
    return RunUntil([&] {
      SteerTo(PlatformX(score().Score() + 1));
      return score().Score() >= target;
    });
  }
  // Steers away from the next platform, so the ball misses it.
  void MissNext() { SteerTo(PlatformX(score().Score() + 1) > 0 ? -5.0f : 5.0f); }
  // Lets the full-screen ad on screen (the game over's interstitial, a video) run to its end and
  // closes it.
  void CloseAd() {
    auto& ads = engine.Get<platform::AdMediation>();
    Frames(1);
    ads.FinishCountdown();
    Frames(1);  // a video pays as its countdown ends
    ads.Close();
    Frames(1);
  }
};

}  // namespace test
