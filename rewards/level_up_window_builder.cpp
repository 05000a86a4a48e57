/*
 * Assembles the level-up window as a node tree and hands its parts to a LevelUpWindow, which later
 * fills in the texts and switches the screen on. The holder carries the behaviour, while the
 * dimmer and the card sit on a child screen that is hidden on return. The inHub flag decides
 * whether an unclaimed reward is offered again at start, which claim method the button runs and
 * whether the button locks after one press.
 */
#include "rewards/level_up_window_builder.h"

#include "platform/ui/ui_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"

namespace rewards {

using namespace platform;
using namespace platform::ui;

namespace {

// The window is held through a Ref that is tested on each press, so a press without a window still
// clicks but runs nothing.
void Bind(Button& button, LevelUpWindow& window, void (LevelUpWindow::*operation)()) {
  Ref<LevelUpWindow> target(window);
  button.onClick.Add([target, operation] {
    AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("click"), {});
    if (target) (target.get()->*operation)();
  });
}

// Anchors and pivot are at the top centre, so top is the distance down from the card's upper edge:
// Row(280, 130) covers 280 to 410.
Place Row(float top, float height, float width = 820) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}};
}

}  // namespace

LevelUpWindow& BuildLevelUpWindow(GameObject& canvas, bool inHub) {
  // The behaviour sits on an always active holder, so the window's claim can hide the window.
  auto& holder = Node(canvas, "LevelUpWindow", Fill());
  auto& window = holder.AddComponent<LevelUpWindow>();
  window.offersUnclaimedOnStart = inHub;

  auto& screen = Node(holder, "LevelUpWindowGO", Fill());
  auto& dim = Node(screen, "Dimmer", Fill()).AddComponent<Image>();
  dim.SetColor(palette::Night.WithAlpha(0.82f));
  auto& card =
      Panel(screen, "Card", At({0.5f, 0.5f}, {0, 0}, {920, 1320}), palette::Card, 56).gameObject();
  Icon(card, "Badge", At({0.5f, 1}, {0, 110}, {260, 260}), art::StarIcon());
  Label(card, "Header", Row(170, 100), "LEVEL UP!", 90, palette::GoldDark, true);
  window.LevelUpText = Label(card, "LevelUpText", Row(280, 130), "", 54, palette::TextDark, true);

  auto& multRow = Panel(card, "MultRow", Row(440, 130, 600), palette::CardAlt, 40).gameObject();
  Label(multRow, "MultCaption", At({0, 0.5f}, {40, 0}, {300, 90}), "Rewards", 46,
        palette::TextDarkMuted, true, TextAnchor::MiddleLeft);
  window.MultText = Label(multRow, "MultText", At({1, 0.5f}, {-40, 0}, {220, 100}), "1x", 72,
                          palette::Secondary, true, TextAnchor::MiddleRight);

  auto& well = Panel(card, "RewardWell", Row(610, 230), palette::CardAlt, 40).gameObject();
  Icon(well, "TicketIcon", At({0.5f, 0.5f}, {-170, 0}, {150, 150}), art::TicketIcon());
  // The label is 320 wide and centred at 90, so its left edge is at -70; the marker at -90 from
  // there lands near -160, about where the ticket icon is centred.
  auto& reward = Label(well, "LevelUpReward", At({0.5f, 0.5f}, {90, 0}, {320, 150}), "0", 110,
                       palette::TicketDark, true, TextAnchor::MiddleLeft);
  // The first child of the reward label marks where the flying tickets start.
  Node(reward.gameObject(), "TicketsFrom", At({0, 0.5f}, {-90, 0}, {10, 10}));
  window.LevelUpReward = reward;
  auto& booster =
      Panel(well, "BoosterLogo", At({1, 1}, {-20, -20}, {150, 80}), palette::Gold, 40).gameObject();
  Label(booster, "Text", Fill(), "x2", 48, palette::TextDark, true);
  booster.SetActive(false);
  window.BoosterLogo = booster;

  // Measured from the card's bottom edge, this button covers 250 to 410 and the claim button 60 to
  // 230, which leaves a gap of 20.
  auto& twice = TextButton(card, "levelUpDoubleTickets",
                           {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 250}, {700, 160}},
                           "\u25B6  Double it!", palette::Secondary, 60);
  Bind(twice, window, &LevelUpWindow::ShowRvLevelUpDoubleTickets);
  window.levelUpDoubleTickets = twice;
  auto& claim = TextButton(card, inHub ? "ClaimLevelUpInMenu" : "ClaimLevelUp",
                           {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {700, 170}}, "CLAIM",
                           palette::Action, 76);
  // In a mini-game one claim per window: a second tap while the tickets fly would pay twice.
  // (The hub's claim hides the window at once.)
  if (!inHub) {
    // This handler is added besides the paying one bound below, and nothing here enables the
    // button again.
    Ref<Button> claimRef(claim);
    claim.onClick.Add([claimRef] {
      if (claimRef) claimRef->SetInteractable(false);
    });
  }
  Bind(claim, window, inHub ? &LevelUpWindow::ClaimLevelUpInMenu : &LevelUpWindow::ClaimLevelUp);

  window.LevelUpWindowGO = screen;
  window.claimButton = claim;
  screen.SetActive(false);
  return window;
}

}  // namespace rewards
