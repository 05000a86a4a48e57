/*
 * Turns a shape grid into a list of blocks, rotates that list and finds block positions for
 * drawing.
 */
#include "games/arcade/woodblock/pattem_creater.h"

#include <algorithm>

namespace games::woodblock::PattemCreater {

Pattem CreatePattem(const PattemInfor& info) {
  Pattem blocks;
  for (int r = 0; r < kShapeSize; ++r)
    for (int c = 0; c < kShapeSize; ++c)
      if (info.grid[size_t(r * kShapeSize + c)]) blocks.push_back({info.type, 0, 0, r, c});
  return blocks;
}

bool CanRotate(Types type) { return type != Types::O0 && type != Types::O1 && type != Types::I3; }

void Rotate(Pattem& blocks, int n) {
  n = ((n % 4) + 4) % 4;
  // The new block is built in full before it is assigned, so both old indices are read. Indices
  // may turn negative: (0, 1) becomes (-1, 0), then (0, -1). The list order stays, so the first
  // block remains the anchor after a turn.
  for (int i = 0; i < n; ++i)
    for (CubeUnit& b : blocks) b = {b.thisType, b.row, b.col, -b.indexCol, b.indexRow};
}

platform::Vec2 CentreOffset(const Pattem& blocks, const CubeUnit& block) {
  int minRow = block.indexRow, maxRow = block.indexRow, minCol = block.indexCol,
      maxCol = block.indexCol;
  for (const CubeUnit& b : blocks) {
    minRow = std::min(minRow, b.indexRow);
    maxRow = std::max(maxRow, b.indexRow);
    minCol = std::min(minCol, b.indexCol);
    maxCol = std::max(maxCol, b.indexCol);
  }
  // For a piece over rows 0 to 1 and columns 0 to 2, block (0, 0) sits at (-1, 0.5).
  return {float(block.indexCol) - float(minCol + maxCol) / 2,
          float(minRow + maxRow) / 2 - float(block.indexRow)};
}

}  // namespace games::woodblock::PattemCreater
