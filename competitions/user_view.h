#pragma once
// One row of a ticket leaderboard: place, tickets, name and picture. Every row but the player's
// stands at 0.85 of its size; the player's is highlighted and grows to full size.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace competitions {

class UserView : public platform::Behaviour {
 public:
  static constexpr float kSmallScale = 0.85f;

  platform::Ref<platform::Text> place;
  platform::Ref<platform::Text> ticketValue;
  platform::Ref<platform::Text> name;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::GameObject> bg;  // the player's highlight
  platform::Tween tw;                      // the row's scale tween

  // Fills the row; `isBG` marks the player's row (highlight on, scale tween to full size).
  void Fill(const std::string& name, int place, int ticketsValue, platform::PictureRef image,
            bool isBG);

  // The suffix of a board place: "st" for 1, "nd" for 2, "rd" for 3, "th" for every other number
  // (so 21 is "21th" on these boards).
  static std::string GetPlaceEnd(int place);
};

}  // namespace competitions
