// One frame of Board Drift during a run, headless: the session frame, the road built ahead and
// behind, the board with its rope, trails and effects, the camera's view box, physics included.
// The board is driven as a player would (hold near a new sling point, let go after a quarter
// turn); when it crashes it is put back as by the second chance, so the run never ends.
// A board that crashes again where it was put back, or leaves the road, goes on from the middle
// of its section, so the run keeps building road ahead.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/session_run.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/boat.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/main_menu_gui.h"
#include "games/boarddrift/road_part.h"
#include "games/boarddrift/scene.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::boarddrift;

namespace {

class Driver {
 public:
  explicit Driver(Engine& engine) : input_(engine.Get<InputSystem>()) {}

  // Presses or lets go for this frame, and puts a crashed or lost board back.
  void Step(Boat& boat) {
    LevelController& road = *LevelController::instance();
    if (road.sectionCounter() != section_) {
      section_ = road.sectionCounter();
      framesInSection_ = 0;
    }
    // A board that swung off the road, or crashes again where it was put back, goes on from
    // the middle of its section, as a player who knew the road would.
    const bool lost =
        ++framesInSection_ > kLostFrames || (!boat.isPlaying && section_ == lastCrashSection_);
    if (lost) {
      // Put back twice in one section: on to the next one.
      PutOnCentreLine(boat, section_ == putBackSection_ ? section_ + 1 : section_);
      putBackSection_ = section_;
      framesInSection_ = 0;
    }
    if (!boat.isPlaying) {
      if (!lost) road.ResetBoat();
      boat.rb->SetRotation(std::round(boat.angle() / 90) * 90);  // square, as a player would go on
      GameplayController::instance()->Play();
      lastCrashSection_ = section_;
      LetGo();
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
  int putBack = 0;

 private:
  static constexpr int kLostFrames = 300;

  // A hold that ended in a crash or a put-back is let go (or the next press would be no press),
  // and the same sling point may be tied again.
  void LetGo() {
    if (holding_) input_.Inject(InputEvent::PointerUp({270, 400}));
    holding_ = false;
    lastTied_ = nullptr;
  }

  // On section `id`'s centre line, heading along it, on its level.
  void PutOnCentreLine(Boat& boat, int id) {
    for (RoadPart* piece : FindObjectsOfType<RoadPart>()) {
      if (piece->id != id) continue;
      const Transform& t = piece->transform();
      boat.SetPosition(t.TransformPoint({0, 0.8f, 0}), t.rotation());
      boat.transform().SetPosition(t.TransformPoint({0, 0.8f, 0}));
      // Put there, it enters no area: its section's sling point is the one in reach.
      if (GameObject* sling = piece->gameObject().FindChild("SlingPoint")) {
        boat._slingPoint = sling;
        boat.isDetectedSlingPoint = true;
      }
      LetGo();
      ++putBack;
      return;
    }
  }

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
  int section_ = 0, framesInSection_ = 0, lastCrashSection_ = -1, putBackSection_ = -1;
};

void BM_BoardDriftFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(4);
  Engine engine;
  RegisterBoardDriftScene(engine.scenes());
  bench::OpenFromStart(engine, kBuildIndex);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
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
  state.counters["putBack"] = float(driver.putBack);
  games::pools::PoolManager::DisposeAll();
}
BENCHMARK(BM_BoardDriftFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
