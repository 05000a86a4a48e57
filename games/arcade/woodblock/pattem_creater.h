#pragma once
// Makes the blocks of a piece from its shape, and turns them.
#include "games/arcade/woodblock/cube_unit.h"
#include "platform/math/vec.h"

namespace games::woodblock {

namespace PattemCreater {

// The blocks of `info`, row by row from the top-left of its grid (so the anchor is the first
// block of the top row).
Pattem CreatePattem(const PattemInfor& info);
// Whether pieces of `type` are ever turned (the symmetric square ones and the long bar are not).
bool CanRotate(Types type);
// Turns every block n quarter turns: (indexRow, indexCol) -> (-indexCol, indexRow) each time.
void Rotate(Pattem& blocks, int n);
// Where `block` sits from the centre of its piece's bounding box, in cells (x right, y up).
platform::Vec2 CentreOffset(const Pattem& blocks, const CubeUnit& block);

}  // namespace PattemCreater

}  // namespace games::woodblock
