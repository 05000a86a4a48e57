#pragma once
// The piece table of Wood Block: every shape as a grid of booleans, and the level rows whose
// weights decide how often each shape is drawn as the score grows.
#include <array>
#include <vector>

namespace games::woodblock {

// The shapes, in table order (their values are 0, 1, 2 ...).
enum class Types {
  O0,
  O1,
  O2,
  I0,
  I1,
  I2,
  I3,
  L0,
  L1,
  T0,
  T1,
  LB0,
  Z0,
  U0,
  Plus,
  W,
  New1,
  New2,
  New3,
  New4,
  New5,
  New6,
  New7,
  New8,
  New9,
  New10,
};
inline constexpr int kTypeCount = int(Types::New10) + 1;

enum class Level {
  Level_1,
  Level_2,
  Level_3,
  Level_4,
  Level_5,
  Level_6,
  Level_7,
  Level_8,
  Level_9
};

// Side of the square a shape is drawn in.
inline constexpr int kShapeSize = 5;

struct PattemInfor {
  Types type = Types::O0;
  // The shape, row by row from the top: true where a block sits.
  std::array<bool, kShapeSize * kShapeSize> grid{};
};

struct LevelData {
  Level level = Level::Level_1;
  // The row serves while the score is below this threshold.
  int Score = 0;
  // One weight per entry of listPattemsInfor.
  std::vector<int> weight;
};

struct PattemTableObj {
  std::vector<PattemInfor> listPattemsInfor;
  // Rows by rising Score.
  std::vector<LevelData> levelData;

  // A type drawn with the weights of the first row whose Score is above `score` (the first row
  // when none is).
  Types GetFixedRandomType(int score) const;
  // A weighted index: r uniform in [0, total), the first index whose running sum reaches r.
  // Index 0 for an empty or all-zero list.
  static int RandomWeight(const std::vector<int>& weight);
  // The shape of `type`; nullptr when the table has none.
  const PattemInfor* Find(Types type) const;
};

}  // namespace games::woodblock
