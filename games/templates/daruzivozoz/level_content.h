#pragma once
// The game's track content: three level collections of rising difficulty (turning rings, squares
// and crosses, a three-colour triangle, bars travelling sideways, stars inside), and the colour
// changers.
#include <memory>

#include "games/templates/daruzivozoz/game_data.h"
#include "games/templates/daruzivozoz/level_data.h"
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/template.h"

namespace games::daruzivozoz::content {

// Drawing order of the track.
enum Order { kSegments = 2, kChanger = 3, kStar = 4, kBall = 6 };

LevelDataSO Levels(std::shared_ptr<const GameDataSO> data, const platform::Template& starFx);
// A star at `at` in `parent`, which shows `fx` when collected.
void MakeStar(platform::GameObject& parent, platform::Vec2 at, const platform::Template& fx);
// A colour changer of `colors` (3 or 4) colours.
platform::Template ColorChangerTemplate(std::shared_ptr<const GameDataSO> data, int colors,
                                        const platform::Template& fx);

}  // namespace games::daruzivozoz::content
