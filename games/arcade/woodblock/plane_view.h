#pragma once
// Dragging in Wood Block: a press on a waiting piece lifts it (drawn at the board's size and
// held above the pointer, so a finger does not hide it); while held it shows its shadow on the
// cell under its anchor with the lines it would complete; a release over a fitting cell places
// it, anywhere else it flies back to its place.
#include <optional>
#include <utility>
#include <vector>

#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/in_game_script.h"
#include "games/arcade/woodblock/next_viewer_control.h"
#include "games/arcade/woodblock/score_ctr.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace games::woodblock {

class PlaneView : public platform::Behaviour {
 public:
  // How far above the pointer the held piece's centre sits, in board cells.
  static constexpr float kLiftCells = 2.2f;
  // Seconds a dropped piece takes to fly back.
  static constexpr float kReturnSeconds = 0.15f;

  // Layout values: the game's parts, and the drag plane with enough block pictures for the
  // biggest piece (drawn over the board).
  platform::Ref<Grid> grid;
  platform::Ref<NextViewerControl> nextViewers;
  platform::Ref<InGameScript> game;
  platform::Ref<ScoreCtr> scoreCtr;
  platform::Ref<platform::GameObject> dragPlane;
  std::vector<platform::Ref<platform::Image>> dragBlocks;
  float cellSize = 100;  // design units, the board's cell

  // Picks up the piece of viewer `index` (state 1, while playing); false when it cannot.
  bool PickUp(int index);
  // Moves the held piece so that the pointer is at `screen` (pixels).
  void DragTo(platform::Vec2 screen);
  // Lets go: places the held piece on its shadow's cell, or sends it back.
  void Release();
  // Places the piece of viewer `index` with its anchor at (r, c): clears lines, scores, draws
  // or tests for game over, and saves. False (nothing changes) when it does not fit.
  bool Place(int index, int r, int c);

  // The viewer whose piece is held, or -1.
  int held() const { return held_; }
  // The cell the held piece's shadow shows on.
  std::optional<std::pair<int, int>> shadowCell() const { return shadow_; }

 protected:
  void Update() override;

 private:
  // The cell under a screen point, if it is on the board.
  std::optional<std::pair<int, int>> CellAt(platform::Vec2 screen) const;
  // Where a board cell's centre sits, in design units from the board's centre.
  platform::Vec2 CellCentre(int r, int c) const;
  void ShowDragged(const NextViewer& viewer);
  void FlyBack(int index);
  // Pixels per design unit of the canvas.
  float PixelsPerUnit() const;

  int held_ = -1;
  std::optional<std::pair<int, int>> shadow_;
  int returning_ = -1;  // the viewer whose piece flies back
};

}  // namespace games::woodblock
