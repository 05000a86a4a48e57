/*
 * Picks a level row by score, then a shape by that row's weights, and looks shapes up by type.
 */
#include "games/arcade/woodblock/pattem_table_obj.h"

#include <cstddef>

#include "platform/util/random.h"

namespace games::woodblock {

Types PattemTableObj::GetFixedRandomType(int score) const {
  if (levelData.empty() || listPattemsInfor.empty()) return Types::O0;
  const LevelData* row = &levelData.front();
  for (const LevelData& candidate : levelData) {
    // The threshold itself belongs to the next row: with rows at 100 and 300, a score of 100 uses
    // the second. A score of 300 finds none and keeps the first.
    if (candidate.Score > score) {
      row = &candidate;
      break;
    }
  }
  int index = RandomWeight(row->weight);
  // A weight list longer than the shape list could give an index past its end.
  if (index >= int(listPattemsInfor.size())) index = 0;
  return listPattemsInfor[std::size_t(index)].type;
}

int PattemTableObj::RandomWeight(const std::vector<int>& weight) {
  int total = 0;
  for (int w : weight) total += w;
  if (total <= 0) return 0;
  const int r = platform::Random::Range(0, total);
  int sum = 0;
  for (std::size_t i = 0; i < weight.size(); ++i) {
    sum += weight[i];
    if (sum >= r) return int(i);
  }
  return 0;  // not reached: the full sum is above r
}

const PattemInfor* PattemTableObj::Find(Types type) const {
  // The pointer leads into listPattemsInfor and holds only while that vector is unchanged.
  for (const PattemInfor& info : listPattemsInfor)
    if (info.type == type) return &info;
  return nullptr;
}

}  // namespace games::woodblock
