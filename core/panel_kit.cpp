/*
 * Assembles the hub's panels, modal windows and reward widgets from UI factory nodes, and moves
 * them. A panel starts inactive at kHiddenY; SlideIn, SlideOut and the close button then all go
 * through Slide, which switches it on before moving and off once it is hidden. Taps bound by OnTap
 * play the click before their action, and PlaySound asks player_settings each time. The kit keeps
 * no state itself: callers hold the returned objects, and must have a true CanFlyTickets() before
 * calling FlyTicketsToTopBar.
 */
#include "core/panel_kit.h"

#include "core/hub_back.h"
#include "core/main_manager.h"
#include "core/player_settings.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/image.h"

using namespace platform;
using namespace platform::ui;

namespace core::panel_kit {

Place Region(float top, float bottom) {
  // The stretched area shrinks by both bands and its centre moves by half their difference: top
  // 150 and bottom 50 give a height 200 less than the canvas and a centre 50 lower.
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {0, -(top + bottom)}};
}

void OnTap(Button& button, std::function<void()> action) {
  button.onClick.Add([action = std::move(action)] {
    PlayClick();
    action();
  });
}

GameObject& SlidePanel(GameObject& canvas, const std::string& name, const std::string& title,
                       const std::string& closeName) {
  GameObject& panel =
      BuildPanel(canvas, name, title, palette::BackdropTop, palette::BackdropBottom);
  // The button's closure outlives this call, so it holds a Ref, which SlideOut tests before use,
  // rather than a plain reference.
  Ref<RectTransform> rect(*panel.rectTransform());
  OnTap(CloseButton(panel, closeName), [rect] { SlideOut(rect); });
  return panel;
}

void SlideIn(const Ref<RectTransform>& panel) {
  if (panel) Slide(*panel, kShownY);
}

void SlideOut(const Ref<RectTransform>& panel) {
  if (panel) Slide(*panel, kHiddenY);
}

GameObject& ModalCard(GameObject& canvas, const std::string& name, float height,
                      GameObject*& window, Place region) {
  auto& root = Node(canvas, name, region);
  root.AddComponent<Image>().SetColor(palette::Night.WithAlpha(0.85f));
  auto& card =
      Panel(root, "Card", At({0.5f, 0.5f}, {0, 0}, {920, height}), palette::Card, 56).gameObject();
  root.SetActive(false);
  // The caller gets two handles: `window` is the root, to be switched on and off with its dimmer,
  // and the returned card takes the content.
  window = &root;
  return card;
}

void RaiseOverPanels(GameObject& window) {
  GameObject* parent = window.parent();
  if (!parent) return;
  int levelUp = -1;
  for (int i = 0; i < int(parent->childCount()); ++i)
    if (parent->Child(i).name() == "LevelUpWindow") levelUp = i;
  // Without a level-up window the last place is the top. Otherwise, taking out a window that sits
  // below it moves the level-up window down one index, hence the -1: from 1 with level-up at 4,
  // the target is 3. A window above it takes its index and pushes it up by one.
  if (levelUp < 0)
    window.SetAsLastSibling();
  else
    window.SetSiblingIndex(window.siblingIndex() < levelUp ? levelUp - 1 : levelUp);
}

std::string Indexed(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

Button& RewardButtons(GameObject& card, const std::string& videoName, const std::string& claimName,
                      std::function<void()> video, std::function<void()> claim) {
  auto& twice = TextButton(card, videoName, At({0.5f, 0}, {0, 205}, {700, 130}),
                           "\u25B6  Double it!", palette::Secondary, 54);
  OnTap(twice, std::move(video));
  OnTap(
      TextButton(card, claimName, At({0.5f, 0}, {0, 40}, {700, 150}), "CLAIM", palette::Action, 70),
      std::move(claim));
  return twice;
}

bool CanFlyTickets() {
  const TopUI* top = TopUI::instance.get();
  return MainManager::instance && MainManager::instance->TicketsAnim && top && top->TicketsText &&
         top->TicketsTextIcon;
}

void FlyTicketsToTopBar(const Ref<Text>& label, const Transform& fallback, float amount,
                        std::function<void()> landed) {
  TopUI& top = *TopUI::instance;
  // The flight starts at the fallback unless the label is alive and has a "Logo" child.
  Vec3 from = fallback.position();
  if (label)
    if (GameObject* logo = label->gameObject().FindChild("Logo"))
      from = logo->transform().position();
  // Under the top bar's parent, so the tickets fly over the windows to the bar.
  GameObject& copy = Instantiate(MainManager::instance->TicketsAnim, from, Quat::Identity(),
                                 top.gameObject().parent());
  // The copy may be gone before the flight ends, so the callback tests a Ref before destroying it.
  // `landed` is called either way and must not be empty.
  Ref<GameObject> copyRef(copy);
  copy.GetComponent<TicketsReceivingAnim>()->PlayAnim(
      *top.TicketsText, top.TicketsTextIcon->transform().position(), true, amount,
      [copyRef, landed = std::move(landed)] {
        if (copyRef) Destroy(*copyRef);
        landed();
      });
}

void OneLineName(Text& label) {
  label.wrap = false;
  label.richText = false;
  label.bestFit = true;
  // The floor follows the label's current size (48 gives 36), so set fontSize before calling this.
  label.minFontSize = label.fontSize * 0.75f;
  label.ellipsis = true;
}

Text& TicketAmount(GameObject& parent, const std::string& name, const Place& place,
                   float fontSize) {
  auto& row = Node(parent, name + "Row", place);
  Icon(row, "TicketIcon", At({0, 0.5f}, {0, 0}, {fontSize * 1.3f, fontSize * 1.3f}),
       art::TicketIcon());
  // The label fills the row except for 1.5 font sizes at the left, kept for the icon: at size 40
  // it is 60 narrower and shifted right by 30, so its right edge stays on the row's.
  return Label(row, name,
               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {fontSize * 0.75f, 0}, {-fontSize * 1.5f, 0}}, "0",
               fontSize, palette::TicketDark, true, TextAnchor::MiddleLeft);
}

GameObject& BuildPanel(GameObject& holder, const std::string& name, const std::string& title,
                       Color top, Color bottom) {
  // Pivot at the bottom edge: anchored y 0 puts the panel's bottom on the canvas's.
  auto& panel = Node(holder, name, {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kHubTopBand}});
  panel.AddComponent<Image>().sprite = art::VerticalGradient(top, bottom);
  Label(panel, "Title", At({0.5f, 1}, {0, -50}, {760, 100}), title, 84, palette::Gold, true);
  panel.rectTransform()->anchoredPosition.y = kHiddenY;
  panel.SetActive(false);
  return panel;
}

Button& CloseButton(GameObject& panel, const std::string& name) {
  Button& close =
      TextButton(panel, name, At({1, 1}, {-40, -40}, {110, 110}), "\u2715", palette::Bar, 56);
  HubBack::ClosesOnBack(close);
  return close;
}

void Slide(RectTransform& panel, float y, std::function<void()> done) {
  auto& tweens = Engine::Current().Get<TweenRunner>();
  // This must come before SetActive(true): finishing an interrupted slide-out runs its completion,
  // which switches the panel off, and the new slide would then move an inactive panel.
  tweens.Kill(panel, true);
  GameObject& go = panel.gameObject();
  go.SetActive(true);
  // Out of view the panel is switched off, so it costs nothing and catches no taps.
  bool hide = y == kHiddenY;
  tweens.AnchorTo(panel, Axis::Y, y, kSlideSeconds)
      .SetEase(Ease::InOutQuad)
      .OnComplete([ref = Ref<GameObject>(go), hide, done = std::move(done)] {
        if (hide && ref) ref->SetActive(false);
        if (done) done();
      });
}

void PlaySound(const char* name) {
  if (!player_settings::IsOn(player_settings::Switch::Sound)) return;
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}

void PlayClick() { PlaySound("click"); }

}  // namespace core::panel_kit
