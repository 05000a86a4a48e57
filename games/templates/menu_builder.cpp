/*
 * Builds the pieces that several menus share: fading cards and bars, the credit, exit and revive
 * layouts, a loading label, and elements that appear once play starts. The larger layouts stand on
 * MenuCard or MenuBar, which register their panel with the menu's MenuAnimation, so showing or
 * hiding the menu also tweens the panel. The returned structs hand the created parts to the
 * caller, who fills in texts and connects buttons.
 */
#include "games/templates/menu_builder.h"

#include <string>

#include "platform/object/game_object.h"
#include "platform/render/art.h"

using namespace platform;
using namespace platform::ui;

namespace games::templates {

void FadeInElement(GameObject& element, MenuAnimation& animation) {
  auto& tween = element.AddComponent<TweenUI>();
  // Lets the fade run while game time is paused or slowed.
  tween._ignoreTimeScale = true;
  tween._onEnable = {0.25f, 0, {0, 0, 0}, {1, 0, 0}, AnimationTypes::Fade, Ease::OutQuad, {}};
  tween._onDisable = {0, 0, {0, 0, 0}, {0, 0, 0}, AnimationTypes::Fade, Ease::Linear, {}};
  // Only elements in this list are played by the menu's show and hide.
  animation._objectToAnimate.emplace_back(tween);
}

GameObject& MenuCard(GameObject& menu, float height) {
  auto& card = Panel(menu, "Card", At({0.5f, 0.5f}, {0, 0}, {900, height}), palette::Card, 56);
  // The menu must already have a MenuAnimation, as the result is dereferenced without a check;
  // MenuBar needs the same.
  FadeInElement(card.gameObject(), *menu.GetComponent<MenuAnimation>());
  return card.gameObject();
}

GameObject& MenuBar(GameObject& menu, float bottom, float height) {
  auto& bar = Panel(menu, "Bar", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, {1060, height}},
                    Color::Hex(0x1E1457, 0.92f), 36);
  FadeInElement(bar.gameObject(), *menu.GetComponent<MenuAnimation>());
  return bar.gameObject();
}

CreditCard MakeCreditCard(GameObject& menu, const std::string& backName) {
  GameObject& card = MenuCard(menu, 1000);
  CreditCard c;
  // The four texts start empty and hang from the card's top edge at growing depths, while the back
  // button is placed from the bottom edge.
  c.title = Label(card, "_titleText", At({0.5f, 1}, {0, -90}, {800, 100}), "", 76,
                  palette::TextDark, true);
  c.dev = Label(card, "_devText", At({0.5f, 1}, {0, -220}, {800, 120}), "", 44, palette::TextDark);
  c.sfx = Label(card, "_sfxText", At({0.5f, 1}, {0, -370}, {800, 120}), "", 44, palette::TextDark);
  c.contact = Label(card, "_contactText", At({0.5f, 1}, {0, -520}, {800, 120}), "", 44,
                    palette::TextDarkMuted);
  c.back =
      TextButton(card, backName, At({0.5f, 0}, {0, 110}, {500, 140}), "Back", palette::Action, 56);
  return c;
}

ExitCard MakeExitCard(GameObject& menu) {
  GameObject& card = MenuCard(menu, 560);
  Label(card, "Title", At({0.5f, 1}, {0, -130}, {800, 120}), "Leave the game?", 68,
        palette::TextDark, true);
  // The order matters, since the braces fill ExitCard by position: yes, then no. The centres are
  // 400 apart and each button is 340 wide, which leaves a gap of 60.
  return {TextButton(card, "_yesButton", At({0.5f, 0}, {-200, 110}, {340, 140}), "Yes",
                     palette::Danger, 56),
          TextButton(card, "_noButton", At({0.5f, 0}, {200, 110}, {340, 140}), "No",
                     palette::Action, 56)};
}

ReviveBar MakeReviveBar(GameObject& menu, float bottom, float seconds) {
  ReviveBar r;
  r.bar = &MenuBar(menu, bottom, 130);
  // The ring and the timer text share one position and size, so the number sits inside the ring.
  auto& ring = Icon(*r.bar, "_timerFill", At({0, 0.5f}, {80, 0}, {110, 110}), art::Ring(128, 14));
  ring.fillMethod = FillMethod::Radial360;
  ring.SetColor(palette::Gold);
  r.fill = ring;
  // The cast drops the fraction, so 5.9 seconds starts as "5".
  r.timer = Label(*r.bar, "_timerText", At({0, 0.5f}, {80, 0}, {110, 110}),
                  std::to_string(int(seconds)), 56, palette::TextLight, true);
  r.continueButton = TextButton(*r.bar, "_continueButton", At({0.5f, 0.5f}, {20, 0}, {360, 104}),
                                "\u25B6  Revive", palette::Action, 48);
  r.skipButton = TextButton(*r.bar, "_skipButton", At({1, 0.5f}, {-30, 0}, {250, 96}), "No thanks",
                            palette::Disabled, 38);
  return r;
}

void LoadingLabel(GameObject& menu) {
  Label(menu, "Loading", At({0.5f, 0.5f}, {0, 0}, {800, 120}), "Loading\u2026", 70,
        palette::TextLight, true);
}

void ShowAfterPlay(const core::SessionFrame& frame, GameObject& element) {
  // Hidden at once, then shown by the frame's start event, which must already exist here.
  element.SetActive(false);
  // The listener holds a Ref and tests it, because the element may be destroyed before the event
  // is raised.
  frame.startEvent->Add([ref = Ref<GameObject>(element)] {
    if (ref) ref->SetActive(true);
  });
}

}  // namespace games::templates
