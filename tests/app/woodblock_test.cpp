// End to end: Wood Block opened from the hub on a saved game, a piece dragged in to clear a
// row, the app closed and started again on the same board, and played to game over and the
// lose screen.
#include <cmath>

#include "app/hub_runner.h"
#include "games/arcade/woodblock/scene.h"
#include "platform/services/ad_overlay.h"
#include "platform/store/settings_store.h"

namespace {

using namespace games::woodblock;

// At the headless 540 x 960 the design canvas is drawn at half size.
constexpr float kScale = 0.5f;

// "drag" from the centre of waiting place `viewer` to where a single block's anchor lands on
// cell (r, c): the held piece floats above the pointer.
std::string DragSingleBlock(int viewer, int r, int c) {
  // The play area starts above the banner's strip.
  const float bottom = platform::AdOverlay::kBannerHeight;
  const float fromX = (540 + float(viewer - 1) * kTraySpacing) * kScale;
  const float fromY = (bottom + kTrayY) * kScale;
  const float toX = (540 + float(c - 4) * kCellSize) * kScale;
  const float toY =
      (bottom + kBoardBottom + (8.5f - float(r)) * kCellSize - 2.2f * kCellSize) * kScale;
  return "drag " + std::to_string(int(fromX)) + " " + std::to_string(int(fromY)) + " " +
         std::to_string(int(std::lround(toX))) + " " + std::to_string(int(std::lround(toY))) +
         " 0.3\n";
}

class WoodBlockScriptTest : public test::HubTest {
 protected:
  // Two lone holes in each of rows 0 to 7, none beside another, and row 8 short of its last
  // cell; single blocks wait in places 0 and 2, a 2 x 2 square (which fits nowhere) in 1.
  void SaveGame() {
    std::string cells;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const bool hole = r < 8 ? (c == 2 * r % 9 || c == (2 * r + 4) % 9) : c == 8;
        cells += hole ? "0-" : "1-";
      }
    platform::SettingsStore store(dir / "data" / platform::SettingsStore::kFileName);
    store.SetInt("continue", 1);
    store.SetString("continuedata", cells + "+30+0:0,1:0,0:0");
    store.SetInt("best", 35);
  }
  int Run(const std::string& script) {
    return Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 4 --script " +
               Script(script));
  }
  static constexpr const char* kOpen = R"(frames 3
tap ChangeScene(5)
frames 3
expect-active StartUi
expect-all-tappable StartUi
)";
};

TEST_F(WoodBlockScriptTest, ClearsARowSurvivesARestartAndPlaysToTheLoseScreen) {
  SaveGame();
  ASSERT_EQ(Run(std::string(kOpen) + R"(
expect-text scoreTxt 30
expect-text bestTxt 35
expect-active Grid/Cell(8,0)/Block
tap PlayGameFunc
frames 2
expect-all-tappable
)" + DragSingleBlock(0, 8, 8) +
                R"(
wait 1.5
expect-text scoreTxt 41
expect-text bestTxt 41
expect-text TopUiPoints 41
expect-inactive Grid/Cell(8,0)/Block
expect-inactive listView[0]/Block[0]
quit
)"),
            0)
      << errors;

  ASSERT_EQ(Run(std::string(kOpen) + R"(
expect-text scoreTxt 41
expect-inactive Grid/Cell(8,0)/Block
expect-active Grid/Cell(0,1)/Block
expect-active listView[1]/Block[3]
tap PlayGameFunc
frames 2
expect-text TopUiPoints 41
)" + DragSingleBlock(2, 8, 4) +
                R"(
frames 2
expect-active GameOverPanel
expect-inactive LoseUi
wait 1.2
expect-active LoseUi
expect-text LoseGameProgress You scored 42/50 points
expect-all-tappable LoseUi
tap ReloadLevel
frames 3
expect-active StartUi
expect-text scoreTxt 0
expect-text bestTxt 42
)"),
            0)
      << errors;
}

}  // namespace
