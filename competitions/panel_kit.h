#pragma once
// Shared pieces of the competitions' screens, so their panels and windows look alike and leave
// the top bar and the ad banner free.
#include <functional>
#include <string>

#include "core/ui_kit.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace competitions {

// Design units kept free at the top of the hub (its top bar, where the flying tickets land) and
// at the bottom (the ad banner).
inline constexpr float kHubTopBand = 150;
inline constexpr float kBannerBand = 150;

// The canvas between the two bands.
ui_kit::Place Region(float top = kHubTopBand, float bottom = kBannerBand);
// Binds a tap (with the click sound) to `action`.
void OnTap(platform::Button& button, std::function<void()> action);
// A slid panel under the top bar, like the other reward panels, with a close button at its top
// right named `closeName`; out of view until its tile slides it in. Its content stays above the
// bottom band.
platform::GameObject& SlidePanel(platform::GameObject& canvas, const std::string& name,
                                 const std::string& title, const std::string& closeName);
// Slides a panel in or out.
void SlideIn(const platform::Ref<platform::RectTransform>& panel);
void SlideOut(const platform::Ref<platform::RectTransform>& panel);
// A modal window over the region: a dimmer that catches every tap and a card of `height` in its
// middle. Starts hidden; returns the card.
platform::GameObject& ModalCard(platform::GameObject& canvas, const std::string& name, float height,
                                platform::GameObject*& window, ui_kit::Place region = Region());
// Moves a window that opens by itself (results, rewards) over every panel of the hub, which other
// features may have built after it, but under the level-up window that the hub builds last.
void RaiseOverPanels(platform::GameObject& window);
// "Field[i]", the name of an array field's element.
std::string Indexed(const char* field, int i);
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

// Makes `label` show a name on one line, as written (no markup): a little smaller when it is
// long, then cut with "…" where it ends.
void OneLineName(platform::Text& label);

// A label with the ticket icon before it; returns the label.
platform::Text& TicketAmount(platform::GameObject& parent, const std::string& name,
                             const ui_kit::Place& place, float fontSize);

}  // namespace competitions
