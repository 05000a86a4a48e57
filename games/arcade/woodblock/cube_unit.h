#pragma once
// One block of a piece: its shape, its offset inside the piece and, once placed, its cell.
#include <vector>

#include "games/arcade/woodblock/pattem_table_obj.h"

namespace games::woodblock {

struct CubeUnit {
  Types thisType = Types::O0;
  int row = 0, col = 0;            // its board cell once placed
  int indexRow = 0, indexCol = 0;  // offset inside its piece (rows grow downwards)
};

// A piece's blocks; the first is its anchor, the block a placement names the cell of.
using Pattem = std::vector<CubeUnit>;

}  // namespace games::woodblock
