#pragma once
// The hub's panel kit, shared by every feature's screens (rewards, competitions, account, the
// settings), so their panels and windows look alike and leave the top bar and the ad banner free:
// the full-width panel under the top bar that slides up into view and down out of it, its close
// button, the modal card over a dimmer, the reward buttons and the flight of won tickets to the
// top bar, and buttons bound to an operation with a click.
#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace core::panel_kit {

// Design units kept free at the top of the hub (its top bar, where the flying tickets land) and
// at the bottom (the ad banner).
inline constexpr float kHubTopBand = 150;
inline constexpr float kBannerBand = 150;

// Anchored y of a panel in view and out of view; a slide takes kSlideSeconds, in-out quadratic.
constexpr float kShownY = 0;
constexpr float kHiddenY = -1500;
constexpr float kSlideSeconds = 0.25f;

// A full-width panel under `holder` that leaves the top bar's band free (the bar stays in view
// above it), with a gradient backdrop and a title; out of view and switched off.
platform::GameObject& BuildPanel(platform::GameObject& holder, const std::string& name,
                                 const std::string& title, platform::Color top,
                                 platform::Color bottom);
// The same in the hub's backdrop colours, with a close button at its top right named
// `closeName` that slides it out; out of view until its tile slides it in. Its content stays
// above the bottom band.
platform::GameObject& SlidePanel(platform::GameObject& canvas, const std::string& name,
                                 const std::string& title, const std::string& closeName);
// Slides `panel` to anchored y (kShownY or kHiddenY). A slide still running is finished first,
// so its `done` always runs; a panel slid out is switched off at the end, then `done` runs.
void Slide(platform::RectTransform& panel, float y, std::function<void()> done = nullptr);
// Slides a panel in or out.
void SlideIn(const platform::Ref<platform::RectTransform>& panel);
void SlideOut(const platform::Ref<platform::RectTransform>& panel);
// A panel's close button ("\u2715") at its top right, pressed by the back key too (HubBack).
platform::Button& CloseButton(platform::GameObject& panel, const std::string& name);

// The canvas between the two bands.
platform::ui::Place Region(float top = kHubTopBand, float bottom = kBannerBand);
// A modal window over the region: a dimmer that catches every tap and a card of `height` in its
// middle. Starts hidden; returns the card.
platform::GameObject& ModalCard(platform::GameObject& canvas, const std::string& name, float height,
                                platform::GameObject*& window,
                                platform::ui::Place region = Region());
// Moves a window that opens by itself (results, rewards) over every panel of the hub, which other
// features may have built after it, but under the level-up window that the hub builds last.
void RaiseOverPanels(platform::GameObject& window);

// Plays a named sound of the shared clips ("click", "success"...), unless the player switched
// sounds off (player_settings); PlayClick plays "click".
void PlaySound(const char* name);
void PlayClick();
// Binds a tap (with the click sound) to `action`.
void OnTap(platform::Button& button, std::function<void()> action);
// Binds `button` to `operation` of `target` (while it lives), with a click.
template <class T>
void Bind(platform::Button& button, T& target, void (T::*operation)()) {
  platform::Ref<T> ref(target);
  button.onClick.Add([ref, operation] {
    PlayClick();
    if (ref) (ref.get()->*operation)();
  });
}

// The pair of buttons under a reward: the video offer that doubles it, and the claim.
platform::Button& RewardButtons(platform::GameObject& card, const std::string& videoName,
                                const std::string& claimName, std::function<void()> video,
                                std::function<void()> claim);
// Whether a reward can fly now: the scene has a top bar and the reward templates.
bool CanFlyTickets();
// Flies `amount` tickets from the child "Logo" of `label` (or from `fallback`) to the top bar's
// tickets; `landed` runs when they arrive, once the flying copy is gone. Needs CanFlyTickets().
void FlyTicketsToTopBar(const platform::Ref<platform::Text>& label,
                        const platform::Transform& fallback, float amount,
                        std::function<void()> landed);

// "Field[i]", the name of an array field's element.
std::string Indexed(const char* field, int i);
// Makes `label` show a name on one line, as written (no markup): a little smaller when it is
// long, then cut with "…" where it ends.
void OneLineName(platform::Text& label);
// A label with the ticket icon before it; returns the label.
platform::Text& TicketAmount(platform::GameObject& parent, const std::string& name,
                             const platform::ui::Place& place, float fontSize);

}  // namespace core::panel_kit
