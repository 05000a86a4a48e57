/*
 * Writes one leaderboard row into whichever widgets are assigned, then resets its scale and, for
 * the highlighted row only, starts growing it.
 */
#include "competitions/user_view.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

namespace competitions {

using namespace platform;

std::string UserView::GetPlaceEnd(int place) {
  switch (place) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

void UserView::Fill(const std::string& nameText, int placeNumber, int ticketsValue,
                    PictureRef image, bool isBG) {
  if (place) place->SetText(std::to_string(placeNumber) + GetPlaceEnd(placeNumber));
  if (ticketValue) ticketValue->SetText(std::to_string(ticketsValue));
  if (name) name->SetText(nameText);
  if (icon) icon->sprite = std::move(image);
  tw.Kill();  // stopped where it stands, not completed
  // Must follow the Kill: a tween still running from an earlier Fill would overwrite this scale.
  transform().SetLocalScale(Vec3::One() * kSmallScale);
  if (bg) bg->SetActive(isBG);
  if (isBG)
    tw = Engine::Current()
             .Get<TweenRunner>()
             .ScaleTo(transform(), 1.0f, 1.0f)
             .SetEase(Ease::InOutSine);
}

}  // namespace competitions
