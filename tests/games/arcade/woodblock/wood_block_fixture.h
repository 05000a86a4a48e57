#pragma once
// The Wood Block scene opened from the hub and played by calls, with helpers that lay out the
// board and the waiting pieces a test needs.
#include <string>
#include <vector>

#include "core/session/session_fixture.h"
#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/in_game_script.h"
#include "games/arcade/woodblock/lost_script.h"
#include "games/arcade/woodblock/next_viewer_control.h"
#include "games/arcade/woodblock/plane_view.h"
#include "games/arcade/woodblock/scene.h"
#include "games/arcade/woodblock/wood_block_content.h"

namespace test {

class WoodBlockTest : public SessionTest {
 protected:
  WoodBlockTest() { games::woodblock::RegisterWoodBlockScene(engine.scenes()); }

  // Opens the scene as the hub would and finds its parts.
  void Open() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::woodblock::kWoodBlockScene);
    Frames(1);
    grid = platform::FindObjectOfType<games::woodblock::Grid>();
    control = platform::FindObjectOfType<games::woodblock::NextViewerControl>();
    game = platform::FindObjectOfType<games::woodblock::InGameScript>();
    plane = platform::FindObjectOfType<games::woodblock::PlaneView>();
    lost = platform::FindObjectOfType<games::woodblock::LostScript>();
    ASSERT_TRUE(grid && control && game && plane && lost);
  }
  // Opens the scene and taps play.
  void Play() {
    Open();
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // Fills the board from rows of text, 'X' for a taken cell (missing rows and cells stay empty).
  void Board(const std::vector<std::string>& rows) {
    grid->Clear();
    for (int r = 0; r < int(rows.size()); ++r)
      for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
        if (rows[size_t(r)][size_t(c)] == 'X') grid->SetCell(r, c, 0);
  }
  // Puts a piece of `type` turned `turns` times on viewer `i`; Clear(i) empties it.
  void Hold(int i, games::woodblock::Types type, int turns = 0) {
    control->listView[size_t(i)]->SetPattem(*games::woodblock::WoodBlockTable().Find(type), turns,
                                            0);
  }
  void Clear(int i) { control->listView[size_t(i)]->Clear(); }
  int Taken() const {
    int n = 0;
    for (int r = 0; r < grid->numberRow; ++r)
      for (int c = 0; c < grid->numberCol; ++c) n += grid->Occupied(r, c);
    return n;
  }

  games::woodblock::Grid* grid = nullptr;
  games::woodblock::NextViewerControl* control = nullptr;
  games::woodblock::InGameScript* game = nullptr;
  games::woodblock::PlaneView* plane = nullptr;
  games::woodblock::LostScript* lost = nullptr;
};

}  // namespace test
