// Wood Block, headless: the game-over test over a board where no waiting piece fits (every
// anchor of every piece is tried), and one frame while a piece is dragged across the board, its
// shadow and line highlights moving from cell to cell.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/in_game_ui.h"
#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/next_viewer_control.h"
#include "games/arcade/woodblock/plane_view.h"
#include "games/arcade/woodblock/scene.h"
#include "games/arcade/woodblock/wood_block_content.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/ui/ui_walk.h"

using namespace platform;
using namespace games::woodblock;

namespace {

// The scene open and playing, with three waiting pieces of `types`.
NextViewerControl& OpenPlaying(Engine& engine, std::array<Types, 3> types) {
  RegisterWoodBlockScene(engine.scenes());
  bench::OpenFromStart(engine, kWoodBlockScene);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  auto& control = *FindObjectOfType<NextViewerControl>();
  for (size_t i = 0; i < 3; ++i)
    control.listView[i]->SetPattem(*WoodBlockTable().Find(types[i]), 0, 0);
  return control;
}

void BM_WoodBlockGameOverCheck(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  NextViewerControl& control = OpenPlaying(engine, {Types::O2, Types::I3, Types::Plus});
  // Every third cell of every row taken: no 3 x 3, 5-bar or plus fits anywhere.
  Grid& grid = *control.grid;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if ((r + c) % 3 == 0) grid.SetCell(r, c, 0);
  bool over = false;
  for (auto _ : state) {
    over = control.IsGameOver();
    benchmark::DoNotOptimize(over);
  }
  state.counters["over"] = over ? 1 : 0;
}
BENCHMARK(BM_WoodBlockGameOverCheck)->Unit(benchmark::kMicrosecond);

void BM_WoodBlockFrameDuringDrag(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  NextViewerControl& control = OpenPlaying(engine, {Types::Plus, Types::O1, Types::L1});
  // Half the board taken in stripes, so the shadow comes and goes and lines light up.
  Grid& grid = *control.grid;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (r % 2 == 0 && c != 4) grid.SetCell(r, c, 1);
  auto& input = engine.Get<InputSystem>();
  const ScreenRect piece = ScreenBounds(control.listView[0]->gameObject());
  input.Inject(InputEvent::PointerDown({piece.x + piece.width / 2, piece.y + piece.height / 2}));
  engine.Frame(1.0f / 60);
  const ScreenRect board = ScreenBounds(grid.gameObject());
  int frame = 0;
  for (auto _ : state) {
    // Over the board in a slow sweep, a little more than a cell every few frames.
    const float t = float(frame++ % 240) / 240;
    input.Inject(InputEvent::PointerMove(
        {board.x + t * board.width, board.y + (1 - t) * board.height * 0.6f}));
    engine.Frame(1.0f / 60);
  }
  state.counters["held"] = FindObjectOfType<PlaneView>()->held() >= 0 ? 1 : 0;
}
BENCHMARK(BM_WoodBlockFrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
