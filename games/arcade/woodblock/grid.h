#pragma once
// The Wood Block board: numberRow x numberCol cells, each empty or holding a block of some
// colour. It answers where a piece fits, puts pieces down, clears full lines and shows the
// shadow of a dragged piece with the lines it would complete.
#include <vector>

#include "games/arcade/woodblock/cube_unit.h"
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace games::woodblock {

// What one placement cleared.
struct ClearedLines {
  std::vector<int> rows, cols;
  std::vector<CubeUnit> blocks;  // the cells emptied, once each (row and col set)
  int count() const { return int(rows.size() + cols.size()); }
};

class Grid : public platform::Behaviour {
 public:
  static constexpr int kEmpty = -1;

  // Layout values: the size (set before the first frame) and, row by row from the top, the
  // block picture of every cell (shown when the cell is taken, or as a shadow).
  int numberRow = 9, numberCol = 9;
  std::vector<platform::Ref<platform::Image>> blockViews;
  // Block colours by colour index; the shadow is a block colour at shadowAlpha, a completed
  // line lights up in highlightColor.
  std::vector<platform::Color> colors;
  float shadowAlpha = 0.45f;
  platform::Color highlightColor = platform::Color::White();

  // Bonus for `lines` lines cleared by one placement: 0, 10, 30, 60, 100, 150, 250, 500, then
  // 1000 for 8 or more.
  static int Bonus(int lines);

  // True when `list` cannot go with its anchor at (r, c): a block would leave the board or
  // cover a taken cell.
  bool InvalidPoint(const Pattem& list, int r, int c) const;
  // True when `list` fits with its anchor on no cell of the board.
  bool InvalidPlacePattem(const Pattem& list) const;
  // Puts `list` down with its anchor at (r, c) (which must fit) in `color`, with a short drop;
  // returns the blocks with their cells.
  Pattem CheckSelectedBlock(const Pattem& list, int r, int c, int color);
  // Clears every full column, then every full row (a cell of a cleared column counts as
  // filled), and returns what went.
  ClearedLines CheckGrid();

  // The lines `list` would complete with its anchor at (r, c) (which must fit).
  ClearedLines LinesCompletedBy(const Pattem& list, int r, int c) const;
  // Shows `list` as a shadow at (r, c) with the lines it would complete lit up.
  void ShowShadow(const Pattem& list, int r, int c, int color);
  // Removes the shadow and the highlights.
  void HideShadow();
  // Paints every block grey (the game is over).
  void TurnGrey();

  // Cell state: kEmpty or the colour index of its block.
  int Cell(int r, int c) const { return cells_[size_t(r * numberCol + c)]; }
  bool Occupied(int r, int c) const { return Cell(r, c) != kEmpty; }
  void SetCell(int r, int c, int color);
  // Empties the board (and sizes it to numberRow x numberCol).
  void Clear();

 protected:
  void Awake() override;

 private:
  bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < numberRow && c < numberCol; }
  // The full lines of a board whose taken cells are `taken`.
  ClearedLines FullLines(const std::vector<bool>& taken) const;
  std::vector<bool> Taken() const;
  void Paint(int r, int c);

  std::vector<int> cells_;
  std::vector<int> shadow_;  // per cell: kEmpty, or the colour shown there while dragging
  std::vector<bool> lit_;    // per cell: part of a line the dragged piece would complete
  bool grey_ = false;
};

}  // namespace games::woodblock
