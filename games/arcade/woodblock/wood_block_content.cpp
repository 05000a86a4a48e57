#include "games/arcade/woodblock/wood_block_content.h"

#include <string>

namespace games::woodblock {
namespace {

// A shape drawn as rows of text, 'X' for a block, from the top-left of its grid.
PattemInfor Shape(Types type, std::initializer_list<const char*> rows) {
  PattemInfor info{type, {}};
  int r = 0;
  for (const char* row : rows) {
    std::string line(row);
    for (int c = 0; c < int(line.size()) && c < kShapeSize; ++c)
      info.grid[size_t(r * kShapeSize + c)] = line[size_t(c)] == 'X';
    ++r;
  }
  return info;
}

PattemTableObj Build() {
  using T = Types;
  PattemTableObj table;
  table.listPattemsInfor = {
      Shape(T::O0, {"X"}),
      Shape(T::O1, {"XX", "XX"}),
      Shape(T::O2, {"XXX", "XXX", "XXX"}),
      Shape(T::I0, {"XX"}),
      Shape(T::I1, {"XXX"}),
      Shape(T::I2, {"XXXX"}),
      Shape(T::I3, {"XXXXX"}),
      Shape(T::L0, {"X.", "XX"}),
      Shape(T::L1, {"X..", "X..", "XXX"}),
      Shape(T::T0, {"XXX", ".X."}),
      Shape(T::T1, {"XXX", ".X.", ".X."}),
      Shape(T::LB0, {"X.", "X.", "XX"}),
      Shape(T::Z0, {"XX.", ".XX"}),
      Shape(T::U0, {"X.X", "XXX"}),
      Shape(T::Plus, {".X.", "XXX", ".X."}),
      Shape(T::W, {"X..", "XX.", ".XX"}),
      Shape(T::New1, {"X.", ".X"}),
      Shape(T::New2, {"X..", ".X.", "..X"}),
      Shape(T::New3, {".X", ".X", "XX"}),
      Shape(T::New4, {".XX", "XX."}),
      Shape(T::New5, {"XXX", "XXX"}),
      Shape(T::New6, {"XX", "XX", "X."}),
      Shape(T::New7, {"X...", "XXXX"}),
      Shape(T::New8, {"XX.", ".X.", ".XX"}),
      Shape(T::New9, {".XX", ".X.", "XX."}),
      Shape(T::New10, {"X..", "XXX", "..X"}),
  };
  // Weights in Types order:  O0 O1 O2 I0 I1 I2 I3 L0 L1 T0 T1 LB Z0 U0 Pl W  N1 N2 N3 N4 N5 N6 N7
  // N8 N9 N10. Rows get harder: fewer one- and two-block pieces, more big and awkward ones.
  table.levelData = {
      {Level::Level_1, 150, {8, 10, 3, 10, 10, 7, 3, 10, 3, 8, 2, 8, 6,
                             3, 1,  1, 5,  1,  8, 6, 2,  3, 2, 1, 1, 1}},
      {Level::Level_2, 400, {6, 10, 4, 8, 10, 8, 4, 9, 4, 8, 3, 8, 7,
                             4, 2,  2, 5, 2,  8, 7, 3, 4, 3, 2, 2, 2}},
      {Level::Level_3, 800, {4, 9, 5, 6, 9, 8, 5, 8, 5, 8, 4, 8, 8,
                             5, 3, 3, 4, 3, 8, 8, 4, 5, 4, 3, 3, 3}},
      {Level::Level_4, 1400, {3, 8, 6, 5, 8, 8, 6, 6, 6, 8, 5, 8, 8,
                              6, 4, 4, 4, 4, 8, 8, 5, 6, 5, 4, 4, 4}},
      {Level::Level_5, 2200, {2, 7, 7, 4, 7, 8, 7, 5, 7, 7, 6, 7, 8,
                              7, 5, 5, 3, 5, 7, 8, 6, 6, 6, 5, 5, 5}},
      {Level::Level_6, 3500, {1, 6, 8, 3, 6, 8, 8, 4, 8, 7, 7, 7, 8,
                              8, 6, 6, 3, 6, 7, 8, 7, 7, 7, 6, 6, 6}},
  };
  return table;
}

}  // namespace

const PattemTableObj& WoodBlockTable() {
  static const PattemTableObj table = Build();
  return table;
}

}  // namespace games::woodblock
