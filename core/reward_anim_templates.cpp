/*
 * Builds the templates for the icons that fly when a reward is paid. Each template stores a
 * function that creates a UI root, adds a TicketsReceivingAnim and hands it one child icon per
 * count in the layout. The ticket and coin versions only choose a name and a picture. The icon
 * count is checked once, when the template is made, and a short layout still yields a usable
 * template.
 */
#include "core/reward_anim_templates.h"

#include <cmath>

#include "core/tickets_receiving_anim.h"
#include "platform/ui/ui_factory.h"
#include "platform/object/game_object.h"
#include "platform/render/art.h"
#include "platform/util/log.h"

namespace core {

using namespace platform;

namespace {

// A small spray around the start point, the same for every copy, so the icons do not hide each
// other before they fly.
Vec2 SprayOffset(int k) {
  constexpr float kGoldenAngle = 2.39996323f;
  // Copy k sits 10 + 3k units out and one golden angle further round: k = 0 gives (10, 0), k = 19
  // a radius of 67.
  float radius = 10.0f + 3.0f * float(k);
  return {radius * std::cos(kGoldenAngle * float(k)), radius * std::sin(kGoldenAngle * float(k))};
}

}  // namespace

Template FlyingAnimTemplate(const FlyingAnimLayout& layout, std::string_view sceneName) {
  if (layout.iconCount < TicketsReceivingAnim::kFlyingIcons)
    log::Warning(std::string(sceneName) + ": " + layout.name + ".Tickets holds " +
                 std::to_string(layout.iconCount) + " icons, at least " +
                 std::to_string(TicketsReceivingAnim::kFlyingIcons) +
                 " are needed; its rewards pay without flying");
  // Captures the layout by value, because the stored function can run after the caller's layout, a
  // temporary in the two functions below, is gone.
  return Template{layout.name, [layout](GameObject* parent) -> GameObject& {
                    auto& root = GameObject::CreateUI(layout.name, parent);
                    root.rectTransform()->sizeDelta = {layout.iconSize, layout.iconSize};
                    auto& anim = root.AddComponent<TicketsReceivingAnim>();
                    for (int k = 0; k < layout.iconCount; ++k) {
                      auto& icon = platform::ui::Icon(root, "Tickets[" + std::to_string(k) + "]",
                                                platform::ui::At({0.5f, 0.5f}, SprayOffset(k),
                                                           {layout.iconSize, layout.iconSize}),
                                                layout.icon);
                      anim.Tickets.push_back(&icon.transform());
                    }
                    return root;
                  }};
}

Template TicketsAnimTemplate(std::string_view sceneName) {
  return FlyingAnimTemplate({"TicketsAnim", art::TicketIcon()}, sceneName);
}

Template MoneyAnimTemplate(std::string_view sceneName) {
  return FlyingAnimTemplate({"MoneyAnim", art::CoinIcon()}, sceneName);
}

}  // namespace core
