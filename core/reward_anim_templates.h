#pragma once
// The templates of the flying reward (MainManager.TicketsAnim and MoneyAnim): a UI object with a
// TicketsReceivingAnim and its icons drawn by the art module.
#include <string>
#include <string_view>

#include "platform/object/template.h"
#include "platform/render/picture.h"

namespace core {

struct FlyingAnimLayout {
  std::string name;           // the template's and root object's name
  platform::PictureRef icon;  // one picture for every icon
  int iconCount = 20;         // fewer than 20 is a layout error
  float iconSize = 96;        // design units
};

// A template of the layout. A layout with fewer than 20 icons is rejected here, when the scene
// that sets it is built: a warning names the scene and field, and its copies fly nothing (they
// complete at once, so a reward is still paid).
platform::Template FlyingAnimTemplate(const FlyingAnimLayout& layout, std::string_view sceneName);
// The two templates the app uses: twenty tickets, twenty coins.
platform::Template TicketsAnimTemplate(std::string_view sceneName);
platform::Template MoneyAnimTemplate(std::string_view sceneName);

}  // namespace core
