/*
 * Keeps a running end point, lastEndPosition, which each spawn reads and moves on. Start takes it
 * from the first stretch and makes one part; Update then makes at most one part a frame. The
 * position in the list and the number of parts made from it are counted apart, so a change of
 * collection resets the second and not the first.
 */
#include "games/templates/daruzivozoz/level_generator.h"

#include "games/templates/daruzivozoz/level_part.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/shuffle_extension.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::daruzivozoz {

void LevelGenerator::Start() {
  if (levelPartStart) lastEndPosition = levelPartStart->GetEndPoint();
  if (_levelData && !_levelData->GetCollection().empty()) {
    _levelPartList = _levelData->GetCollection()[0].levelParts;
    ShuffleExtension::Shuffle(_levelPartList);
  }
  SpawnLevelPart();
}

void LevelGenerator::Update() {
  if (player &&
      Vec3::Distance(player->GetPosition(), lastEndPosition) < _playerDistanceFromLastlevelPart)
    SpawnLevelPart();
}

void LevelGenerator::SpawnLevelPart() {
  // Must come before the index is wrapped, as it may swap in a shorter list. After a first list of
  // 4 the index is 4; with 3 parts in the next, 4 % 3 = 1, so that list is entered at its second
  // part.
  CalculateDifficulty();
  if (_levelPartList.empty()) return;
  _levelPartIndex %= int(_levelPartList.size());
  const LevelPartTemplate chosen = _levelPartList[size_t(_levelPartIndex)];
  SpawnColorChanger(chosen);
  SpawnLevelPart(chosen, lastEndPosition);
  ++_levelPartListCount;
  ++_levelPartIndex;
}

void LevelGenerator::SpawnColorChanger(const LevelPartTemplate& chosenLevelPart) {
  // With a gap of 3 and the last end at y 10, the changer stands at 13 and the part starts at 16.
  const float gap = _gameData ? _gameData->DistanceBetweenObstacle() : 1;
  lastEndPosition += Vec3{0, gap, 0};
  const Template& changer = chosenLevelPart.isFourColor ? _4colorChanger : _3colorChanger;
  if (changer) Instantiate(changer, lastEndPosition, Quat::Identity(), &gameObject());
  lastEndPosition += Vec3{0, gap, 0};
}

void LevelGenerator::SpawnLevelPart(const LevelPartTemplate& levelPart, Vec3 spawnPosition) {
  if (!levelPart.part) return;
  GameObject& copy = Instantiate(levelPart.part, spawnPosition, Quat::Identity());
  auto* part = copy.GetComponent<LevelPart>();
  lastEndPosition = part ? part->GetEndPoint() : spawnPosition;
}

void LevelGenerator::CalculateDifficulty() {
  // An empty list counts as used up at once, 0 being no less than 0.
  if (!_levelData || _levelPartListCount < int(_levelPartList.size())) return;
  const auto& collections = _levelData->GetCollection();
  if (_nextCollectionIndex >= int(collections.size())) return;
  _levelPartList = collections[size_t(_nextCollectionIndex)].levelParts;
  _levelPartListCount = 0;
  ++_nextCollectionIndex;
}

}  // namespace games::daruzivozoz
