// One frame of Board Drift during a run, headless: the session frame, the road built ahead and
// behind, the board with its rope, trails and effects, the camera's view box, physics included.
// The board is driven as a player would (hold near a new sling point, let go after a quarter
// turn); when it crashes it is put back as by the second chance, so the run never ends.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/session_run.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/boat.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/main_menu_gui.h"
#include "games/boarddrift/scene.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/scene/engine.h"
#include "platform/util/random.h"

using namespace platform;
using namespace BoardDrift;

namespace {

class Driver {
 public:
  explicit Driver(Engine& engine) : input_(engine.Get<InputSystem>()) {}

  // Presses or lets go for this frame, and puts a crashed board back.
  void Step(Boat& boat) {
    if (!boat.isPlaying) {
      LevelController::instance()->ResetBoat();
      boat.rb->SetRotation(std::round(boat.angle() / 90) * 90);  // square, as a player would go on
      GameplayController::instance()->Play();
      holding_ = false;
      lastTied_ = nullptr;  // the same sling point may be tied again
      ++crashes;
      return;
    }
    GameObject* sling = boat._slingPoint.get();
    if (!holding_ && sling && sling != lastTied_ && InReachAhead(boat, *sling)) {
      input_.Inject(InputEvent::PointerDown({270, 400}));
      holding_ = true;
      lastTied_ = sling;
      startAngle_ = boat.angle();
    } else if (holding_ && std::fabs(mathf::DeltaAngle(startAngle_, boat.angle())) >= 89) {
      input_.Inject(InputEvent::PointerUp({270, 400}));
      holding_ = false;
    }
  }

  int crashes = 0;

 private:
  static bool InReachAhead(Boat& boat, GameObject& sling) {
    // Road that crosses over or under carries sling points of other levels: not this one's.
    const Vec3 p = sling.transform().position();
    if (std::fabs(p.z - boat.transform().position().z) > 1.6f) return false;
    const Vec2 to{p.x - boat.rb->position().x, p.y - boat.rb->position().y};
    const Vec2 h = boat.heading();
    return to.x * h.x + to.y * h.y > 0 && std::hypot(to.x, to.y) <= boat._radiusSlingPointMax;
  }

  InputSystem& input_;
  bool holding_ = false;
  GameObject* lastTied_ = nullptr;
  float startAngle_ = 0;
};

void BM_BoardDriftFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(4);
  Engine engine;
  RegisterBoardDriftScene(engine.scenes());
  bench::OpenFromStart(engine, kBuildIndex);
  engine.Frame(1.0f / 60);
  InGameUi::instance->PlayGameFunc();
  engine.Frame(1.0f / 60);
  MainMenuGUI::instance->OnPlayButtonClick();
  Boat& boat = *Boat::instance();
  Driver driver(engine);
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // the road ahead is built
  for (auto _ : state) {
    driver.Step(boat);
    engine.Frame(1.0f / 60);
  }
  state.counters["sections"] = float(LevelController::instance()->sectionCounter());
  state.counters["crashes"] = float(driver.crashes);
  pools::PoolManager::DisposeAll();
}
BENCHMARK(BM_BoardDriftFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
