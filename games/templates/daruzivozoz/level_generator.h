#pragma once
// LevelGenerator: builds the track ahead of the ball, one level part a frame once the ball is
// within 10 units of its end, each after a colour changer set _distance above the previous end
// and _distance below the new part. Collection 0 is shuffled once and played first; each next
// collection follows when the current one's parts have all been made, in its own order, and the
// last repeats for ever.
#include <memory>
#include <vector>

#include "games/templates/daruzivozoz/game_data.h"
#include "games/templates/daruzivozoz/level_data.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace games::daruzivozoz {

class LevelPart;
class Player;

class LevelGenerator : public platform::Behaviour {
 public:
  static constexpr float _playerDistanceFromLastlevelPart = 10;

  // Layout values.
  std::shared_ptr<const LevelDataSO> _levelData;
  platform::Ref<LevelPart> levelPartStart;
  platform::Ref<Player> player;
  std::shared_ptr<const GameDataSO> _gameData;
  platform::Template _3colorChanger, _4colorChanger;

  platform::Vec3 lastEndPosition;

  // The templates of the current collection, in the order they are taken.
  const std::vector<LevelPartTemplate>& levelPartList() const { return _levelPartList; }
  int levelPartIndex() const { return _levelPartIndex; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SpawnLevelPart();
  void SpawnLevelPart(const LevelPartTemplate& levelPart, platform::Vec3 spawnPosition);
  void SpawnColorChanger(const LevelPartTemplate& chosenLevelPart);
  void CalculateDifficulty();

  std::vector<LevelPartTemplate> _levelPartList;
  int _levelPartListCount = 0;
  int _levelPartIndex = 0;
  int _nextCollectionIndex = 1;
};

}  // namespace games::daruzivozoz
