// The board's rules: where a piece fits, how lines clear and what they pay.
#include "games/arcade/woodblock/grid.h"

#include "games/arcade/woodblock/pattem_creater.h"
#include "support/engine_fixture.h"

using namespace platform;
using namespace games::woodblock;

namespace {

// Blocks at (indexRow, indexCol) offsets, anchor first.
Pattem Piece(std::initializer_list<std::pair<int, int>> offsets) {
  // Type L0 and the two zeros are the same for each piece made here; only the offsets tell the
  // pieces apart.
  Pattem p;
  for (auto [r, c] : offsets) p.push_back({Types::L0, 0, 0, r, c});
  return p;
}

class GridTest : public test::EngineTest {
 protected:
  // Six rows by five columns rather than a square, so that mixing up rows and columns shows. The
  // size is set before Clear so that the board is emptied at that size.
  GridTest() : grid(GameObject::Create("Grid").AddComponent<Grid>()) {
    grid.numberRow = 6;
    grid.numberCol = 5;
    grid.Clear();
  }
  Grid& grid;
};

TEST_F(GridTest, APieceFitsOnlyWithEveryBlockOnAFreeCellInsideTheBoard) {
  // An L whose anchor is its middle block: blocks above, at and right of the anchor.
  const Pattem l = Piece({{1, 0}, {0, 0}, {1, 1}});
  // Row offsets count upwards while board rows count downwards: a block at offset (1, 0) from
  // anchor (3, 3) lies on (2, 3), the cell taken here. From anchor (2, 2) the right block lands on
  // it instead.
  grid.SetCell(2, 3, 0);
  const struct {
    int r, c;
    bool fits;
    const char* why;
  } cases[] = {
      {1, 0, true, "inside, all free"},
      {0, 0, false, "the top block above row 0"},
      {5, 4, false, "the right block past the last column"},
      {5, 3, true, "the bottom-right corner"},
      {6, 0, false, "the anchor below the last row"},
      {3, -1, false, "the anchor left of column 0"},
      {2, 2, false, "the right block on the taken cell, the anchor free"},
      {3, 3, false, "the top block on the taken cell"},
  };
  for (const auto& k : cases) EXPECT_EQ(!grid.InvalidPoint(l, k.r, k.c), k.fits) << k.why;
}

TEST_F(GridTest, FitsNowhereOnlyWhenNoAnchorCellWorks) {
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 5; ++c)
      if (!(r == 4 && c == 2)) grid.SetCell(r, c, 0);
  // True means that the piece fits nowhere. The one free cell, (4, 2), takes a single block but
  // not a pair; freeing (4, 3) next to it makes room for the pair.
  EXPECT_FALSE(grid.InvalidPlacePattem(Piece({{0, 0}})));
  EXPECT_TRUE(grid.InvalidPlacePattem(Piece({{0, 0}, {0, 1}})));
  grid.SetCell(4, 3, Grid::kEmpty);
  EXPECT_FALSE(grid.InvalidPlacePattem(Piece({{0, 0}, {0, 1}})));
}

TEST_F(GridTest, BonusByLinesCleared) {
  // The index is the number of lines cleared; from 8 lines on the bonus stays at 1000.
  const int expected[] = {0, 10, 30, 60, 100, 150, 250, 500, 1000, 1000, 1000};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(Grid::Bonus(n), expected[n]) << n << " lines";
}

TEST_F(GridTest, AFullRowAndColumnClearTogetherAndTheirCrossingOnce) {
  // Row 5 and column 0 wait for the corner (5, 0); one more cell elsewhere stays.
  for (int c = 1; c < 5; ++c) grid.SetCell(5, c, 0);
  for (int r = 0; r < 5; ++r) grid.SetCell(r, 0, 0);
  grid.SetCell(2, 2, 0);
  // This call puts the block on the board as well as returning the piece with its board cells, so
  // CheckGrid then finds both lines full.
  const Pattem placed = grid.CheckSelectedBlock(Piece({{0, 0}}), 5, 0, 1);
  EXPECT_EQ(placed.front().row, 5);
  const ClearedLines lines = grid.CheckGrid();
  EXPECT_EQ(lines.rows, std::vector<int>{5});
  EXPECT_EQ(lines.cols, std::vector<int>{0});
  // Five cells in the row and six in the column, with the shared corner (5, 0) counted once, make
  // 10.
  EXPECT_EQ(lines.blocks.size(), 5u + 6u - 1u);
  EXPECT_EQ(grid.LinesCompletedBy(Piece({{0, 0}}), 4, 4).count(), 0);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.Occupied(r, c), r == 2 && c == 2) << r << "," << c;
}

TEST_F(GridTest, ALineWithAnyOneCellFreeIsNotFull) {
  // Every column, and every row, filled but for one cell, each cell in turn (its two ends too).
  for (bool column : {true, false}) {
    const int lines = column ? 5 : 6, length = column ? 6 : 5;
    for (int line = 0; line < lines; ++line)
      for (int gap = 0; gap < length; ++gap) {
        // Needed for each gap, because CheckGrid removes nothing when no line is full and the
        // cells would build up.
        grid.Clear();
        for (int i = 0; i < length; ++i)
          if (i != gap) column ? grid.SetCell(i, line, 0) : grid.SetCell(line, i, 0);
        const ClearedLines cleared = grid.CheckGrid();
        EXPECT_TRUE(cleared.rows.empty() && cleared.cols.empty())
            << (column ? "column " : "row ") << line << " without cell " << gap;
        // A block in the gap completes just the one line, since the line crossing it there has no
        // other cell taken.
        EXPECT_EQ(grid.LinesCompletedBy(Piece({{0, 0}}), column ? gap : line, column ? line : gap)
                      .count(),
                  1)
            << (column ? "column " : "row ") << line << " completed at cell " << gap;
      }
  }
}

TEST_F(GridTest, QuarterTurnsMoveOffsetsAndSkipTheSymmetricShapes) {
  Pattem p = Piece({{0, 0}, {1, 0}, {1, 2}});
  // A quarter turn takes (row, col) to (-col, row), so (1, 2) becomes (-2, 1). Three more turns
  // complete the circle and bring back (1, 2).
  PattemCreater::Rotate(p, 1);
  EXPECT_EQ(p[2].indexRow, -2);
  EXPECT_EQ(p[2].indexCol, 1);
  PattemCreater::Rotate(p, 3);
  EXPECT_EQ(p[2].indexRow, 1);
  EXPECT_EQ(p[2].indexCol, 2);
  for (Types t : {Types::O0, Types::O1, Types::I3}) EXPECT_FALSE(PattemCreater::CanRotate(t));
  EXPECT_TRUE(PattemCreater::CanRotate(Types::I2));
}

}  // namespace
