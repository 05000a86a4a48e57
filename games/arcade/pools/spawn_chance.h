#pragma once
// Weighted random choice among templates: a slot table with one slot per unit of weight, each
// holding the index of its template, so that template i is drawn with weight(i) / total.
#include <vector>

#include "platform/object/template.h"

namespace games::pools {

// A template with its weight in a weighted choice (0: never drawn).
struct SpawnChanceTemplate {
  platform::Template original;
  int _spawnChance = 1;

  int spawnChance() const { return _spawnChance; }
};

class SpawnChance {
 public:
  explicit SpawnChance(std::vector<SpawnChanceTemplate> objects) {
    InitSpawnChances(std::move(objects));
  }

  // Builds the slot table in object order; a total weight of 0 logs a warning, and every draw
  // then gives object 0.
  void InitSpawnChances(std::vector<SpawnChanceTemplate> objects);
  // A weighted random object index.
  int GetItemId();
  const SpawnChanceTemplate& GetTemplateRandom() { return _objects.at(size_t(GetItemId())); }
  // One step on from what the last draw or step left, wrapping within the objects. After a
  // GetItemId the step starts from the slot that was drawn, which is the object's index only
  // when every weight is 1.
  int GetItemIdNext();
  const SpawnChanceTemplate& GetTemplateNext() { return _objects.at(size_t(GetItemIdNext())); }
  // Drops both tables.
  void Dispose();

  const std::vector<int>& slots() const { return _spawnChances; }
  const std::vector<SpawnChanceTemplate>& objects() const { return _objects; }

 private:
  std::vector<int> _spawnChances;
  std::vector<SpawnChanceTemplate> _objects;
  int _randomLast = 0;
};

}  // namespace games::pools
