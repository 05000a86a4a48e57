/*
 * InitSpawnChances expands the weights into slots, and GetItemId draws a slot evenly and returns
 * the object index in it. _randomLast carries the position from a draw or step to the next
 * GetItemIdNext.
 */
#include "games/arcade/pools/spawn_chance.h"

#include "platform/util/log.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::pools {

void SpawnChance::InitSpawnChances(std::vector<SpawnChanceTemplate> objects) {
  _objects = std::move(objects);
  _spawnChances.clear();
  // Weights 2, 0, 3 give the slots 0, 0, 2, 2, 2. A negative weight counts as 0, since the cast to
  // size_t would make it huge.
  for (size_t i = 0; i < _objects.size(); ++i)
    _spawnChances.insert(_spawnChances.end(), size_t(std::max(0, _objects[i].spawnChance())),
                         int(i));
  if (_spawnChances.empty())
    log::Warning("SpawnChance: no template has a positive weight; drawing the first one");
}

int SpawnChance::GetItemId() {
  if (_spawnChances.empty()) return _randomLast = 0;
  _randomLast = Random::Range(0, int(_spawnChances.size()));
  return _spawnChances[size_t(_randomLast)];
}

int SpawnChance::GetItemIdNext() {
  const int count = int(_objects.size());
  ++_randomLast;
  // With three objects, a step on from 2 gives 0.
  if (_randomLast >= count) _randomLast = 0;
  if (_randomLast < 0) _randomLast = count - 1;
  return _randomLast;
}

void SpawnChance::Dispose() {
  _spawnChances.clear();
  _objects.clear();
  _randomLast = 0;
}

}  // namespace games::pools
