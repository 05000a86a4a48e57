// The piece table: its authored content and the weighted draw by level row.
#include "games/arcade/woodblock/pattem_table_obj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/arcade/woodblock/pattem_creater.h"
#include "games/arcade/woodblock/wood_block_content.h"
#include "platform/util/random.h"

using namespace games::woodblock;

namespace {

TEST(PattemTableObjTest, EveryTypeHasOneShapeAndEveryRowAWeightForEach) {
  const PattemTableObj& table = WoodBlockTable();
  ASSERT_EQ(int(table.listPattemsInfor.size()), kTypeCount);
  for (int t = 0; t < kTypeCount; ++t) {
    const PattemInfor& info = table.listPattemsInfor[size_t(t)];
    EXPECT_EQ(int(info.type), t);
    EXPECT_FALSE(PattemCreater::CreatePattem(info).empty()) << t;
  }
  EXPECT_EQ(PattemCreater::CreatePattem(*table.Find(Types::O2)).size(), 9u);
  ASSERT_GE(table.levelData.size(), 5u);
  int previous = 0;
  for (const LevelData& row : table.levelData) {
    EXPECT_EQ(int(row.weight.size()), kTypeCount);
    EXPECT_GT(row.Score, previous) << "thresholds rise";
    previous = row.Score;
  }
  // Harder rows draw big pieces more often and single blocks less.
  const auto& first = table.levelData.front().weight;
  const auto& last = table.levelData.back().weight;
  EXPECT_LT(last[size_t(Types::O0)], first[size_t(Types::O0)]);
  EXPECT_GT(last[size_t(Types::O2)], first[size_t(Types::O2)]);
}

TEST(PattemTableObjTest, RandomWeightTakesTheFirstIndexWhoseRunningSumReachesTheDraw) {
  platform::Random::InitState(5);
  // Running sums 0, 3, 3, 5 and r in 0..4: r = 0 reaches index 0's sum of 0, so index 0 comes
  // up even unweighted, and the last index loses one of its draws.
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[PattemTableObj::RandomWeight({0, 3, 0, 2})];
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts.count(2), 0u) << "a zero weight after index 0 never wins";
  EXPECT_NEAR(counts[0], 400, 90);    // r = 0
  EXPECT_NEAR(counts[1], 1200, 120);  // r = 1, 2, 3
  EXPECT_NEAR(counts[3], 400, 90);    // r = 4
  EXPECT_EQ(PattemTableObj::RandomWeight({}), 0);
  EXPECT_EQ(PattemTableObj::RandomWeight({0, 0}), 0);
}

TEST(PattemTableObjTest, TheRowIsTheFirstWhoseScoreIsAboveAndTheFirstAboveEveryThreshold) {
  PattemTableObj table;
  table.listPattemsInfor = {{Types::O0, {}}, {Types::I1, {}}, {Types::Plus, {}}};
  table.levelData = {{Level::Level_1, 10, {0, 1000, 0}}, {Level::Level_2, 20, {0, 0, 1000}}};
  platform::Random::InitState(9);
  // The shape drawn most often at `score` (r = 0 gives index 0 about once in a thousand).
  auto mostly = [&](int score) {
    std::map<Types, int> counts;
    for (int i = 0; i < 200; ++i) ++counts[table.GetFixedRandomType(score)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  };
  EXPECT_EQ(mostly(0), Types::I1);
  EXPECT_EQ(mostly(9), Types::I1);
  EXPECT_EQ(mostly(10), Types::Plus) << "a row serves only below its Score";
  EXPECT_EQ(mostly(19), Types::Plus);
  EXPECT_EQ(mostly(20), Types::I1) << "above every threshold the first row serves";
  EXPECT_EQ(mostly(5000), Types::I1);
}

}  // namespace
