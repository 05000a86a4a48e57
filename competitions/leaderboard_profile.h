#pragma once
// One row of a tournament's full standings; the tournament fills it.
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace competitions {

class LeaderboardProfile : public platform::Component {
 public:
  platform::Ref<platform::Image> ProfileLogo;
  platform::Ref<platform::Text> Place, Reward, Name, Score;
  // Shown only on the player's row.
  platform::Ref<platform::GameObject> PlayerBG, LogoFrame;
};

}  // namespace competitions
