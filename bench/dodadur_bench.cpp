// One frame of Doda Dur during play, headless: the session frame, the 3D track with its
// platforms spawning and rising, the hopping ball, physics and the menus. The slider follows the
// next platform as a player would, so the ball keeps landing and the game never ends.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/templates/dodadur/platform_spawner.h"
#include "games/templates/dodadur/player_movement.h"
#include "games/templates/dodadur/scene.h"
#include "games/templates/dodadur/score_manager.h"
#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/ui/slider.h"

using namespace platform;

namespace {

void BM_DodaDurFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  engine.Get<Audio>().SetSilent(true);
  games::dodadur::RegisterDodaDurScene(engine.scenes());
  bench::OpenFromStart(engine, games::dodadur::kBuildIndex);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  engine.Frame(1.0f / 60);
  auto& spawner = *FindObjectOfType<games::dodadur::PlatformSpawner>();
  auto& score = *FindObjectOfType<games::dodadur::ScoreManager>();
  auto& slider = *FindObject("_uiSlider")->GetComponent<Slider>();
  auto& movement = *FindObjectOfType<games::dodadur::PlayerMovement>();
  // Towards the platform the hop ends on (the start platform before the first hop).
  auto steer = [&] {
    for (size_t i = 0; i < spawner.gameObject().childCount(); ++i) {
      GameObject& platform = spawner.gameObject().Child(i);
      if (platform.transform().position().z == std::max(movement.endVal(), 8.0f)) {
        slider.SetValue(platform.Child(0).transform().localPosition().x / movement._maxPosX);
        return;
      }
    }
  };
  for (auto _ : state) {
    steer();
    engine.Frame(1.0f / 60);
  }
  state.counters["over"] = movement.gameObject().activeSelf() ? 0 : 1;
  state.counters["score"] = float(score.Score());
  state.counters["platforms"] = float(spawner.platformCount());
}
BENCHMARK(BM_DodaDurFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
