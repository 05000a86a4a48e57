#include "games/templates/menu_builder.h"

#include "platform/object/game_object.h"

using namespace platform;
using namespace ui_kit;

namespace templates {

void FadeInElement(GameObject& element, MenuAnimation& animation) {
  auto& tween = element.AddComponent<TweenUI>();
  tween._ignoreTimeScale = true;
  tween._onEnable = {0.25f, 0, {0, 0, 0}, {1, 0, 0}, AnimationTypes::Fade, Ease::OutQuad, {}};
  tween._onDisable = {0, 0, {0, 0, 0}, {0, 0, 0}, AnimationTypes::Fade, Ease::Linear, {}};
  animation._objectToAnimate.emplace_back(tween);
}

GameObject& MenuCard(GameObject& menu, float height) {
  auto& card = Panel(menu, "Card", At({0.5f, 0.5f}, {0, 0}, {900, height}), palette::Card, 56);
  FadeInElement(card.gameObject(), *menu.GetComponent<MenuAnimation>());
  return card.gameObject();
}

GameObject& MenuBar(GameObject& menu, float bottom, float height) {
  auto& bar = Panel(menu, "Bar", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, {1060, height}},
                    Color::Hex(0x1E1457, 0.92f), 36);
  FadeInElement(bar.gameObject(), *menu.GetComponent<MenuAnimation>());
  return bar.gameObject();
}

}  // namespace templates
