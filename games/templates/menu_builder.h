#pragma once
// Building blocks of the template games' menu layouts: a menu object with its own canvas and
// animation, elements that fade in on real time, centred cards and bars above the ad banner.
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/templates/menu_animation.h"
#include "games/templates/tween_ui.h"
#include "platform/object/ref.h"
#include "platform/render/palette.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::templates {

// Design units: the session's progress strip at the top, the ad banner at the bottom.
constexpr float kStripHeight = 230;
constexpr float kBannerHeight = 150;

// Makes `element` fade in on real time (menus open while paused) and go at once, so closing a
// menu never waits for game time that a pause holds still.
void FadeInElement(platform::GameObject& element, MenuAnimation& animation);

// A menu object under `manager`: its own canvas (hidden until opened) and animation; `modal`
// dims what lies behind it.
template <class T>
T& MenuObject(platform::GameObject& manager, const std::string& name, bool modal) {
  auto& o = platform::ui::Node(manager, name, platform::ui::Fill());
  o.AddComponent<platform::Canvas>();
  o.AddComponent<MenuAnimation>();
  if (modal)
    platform::ui::Node(o, "Dimmer", platform::ui::Fill())
        .AddComponent<platform::Image>()
        .SetColor(platform::palette::Night.WithAlpha(0.75f));
  return o.AddComponent<T>();
}

// A white card in the middle of the menu, `height` design units tall, that fades in.
platform::GameObject& MenuCard(platform::GameObject& menu, float height);
// A dark bar across the bottom, `bottom` units above the screen's bottom edge, that fades in.
platform::GameObject& MenuBar(platform::GameObject& menu, float bottom, float height);

// The credit card's labels (title, then the developer, sound and contact lines) and its back
// button, named `backName`.
struct CreditCard {
  platform::Ref<platform::Text> title, dev, sfx, contact;
  platform::Ref<platform::Button> back;
};
CreditCard MakeCreditCard(platform::GameObject& menu, const std::string& backName);

// The exit card's question and its yes and no buttons.
struct ExitCard {
  platform::Ref<platform::Button> yes, no;
};
ExitCard MakeExitCard(platform::GameObject& menu);

// The revive bar `bottom` units up: the countdown ring with its number, continue and skip.
struct ReviveBar {
  platform::GameObject* bar = nullptr;
  platform::Ref<platform::Image> fill;
  platform::Ref<platform::Text> timer;
  platform::Ref<platform::Button> continueButton, skipButton;
};
ReviveBar MakeReviveBar(platform::GameObject& menu, float bottom, float seconds);

// The loading menu's word.
void LoadingLabel(platform::GameObject& menu);

// Hides `element` of a main menu (a title, a hint) until the play tap: the session's start card,
// under the game's menus, names the game and shows its task already, and the two would overlap.
void ShowAfterPlay(const core::SessionFrame& frame, platform::GameObject& element);

}  // namespace games::templates
