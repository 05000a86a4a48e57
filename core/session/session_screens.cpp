#include "core/session/session_screens.h"

#include <functional>

#include "platform/ui/ui_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"

namespace core {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kCardWidth = 920;
constexpr float kRowWidth = 820;

// Binds a button to an operation of the screens; the click sound plays first.
void Bind(Button& button, InGameUi& ui, void (InGameUi::*operation)()) {
  Ref<InGameUi> target(ui);
  button.onClick.Add([target, operation] {
    AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("click"), {});
    if (target) (target.get()->*operation)();
  });
}

// The progress strip's height at the top of the screen.
constexpr float kStripHeight = 230;

// Which screens leave the progress strip uncovered: the start and continue screens are left by
// the strip's close button; a result screen has its own ways out.
enum class Strip { Covered, Uncovered };

// A hidden full-screen screen: a dimmed backdrop that catches every tap (all but the strip when
// `strip` is Uncovered), and a card of `height` in the middle, `y` units above it. Returns the
// card.
GameObject& Screen(GameObject& root, const std::string& name, float height, Ref<GameObject>& field,
                   Strip strip = Strip::Covered, float y = 0) {
  auto& screen = Node(root, name, Fill());
  float top = strip == Strip::Uncovered ? kStripHeight : 0;
  auto& dim = Node(screen, "Dimmer", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -top / 2}, {0, -top}})
                  .AddComponent<Image>();
  dim.SetColor(palette::Night.WithAlpha(0.8f));
  auto& card =
      Panel(screen, "Card", At({0.5f, 0.5f}, {0, y}, {kCardWidth, height}), palette::Card, 56)
          .gameObject();
  field = screen;
  screen.SetActive(false);
  return card;
}

// A row of the card, `top` design units below the card's top edge.
Place Row(float top, float height, float width = kRowWidth) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}};
}

// A button whose bottom edge sits `bottom` units above the card's bottom edge.
Button& CardButton(GameObject& card, const std::string& name, float bottom, float x, Vec2 size,
                   const std::string& caption, Color color, float fontSize = 56) {
  return TextButton(card, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, bottom}, size}, caption,
                    color, fontSize);
}

// A rounded track holding a bar filled from the left; returns the bar.
Image& ProgressBar(GameObject& parent, const std::string& trackName, const std::string& fillName,
                   const Place& place, Color fill) {
  auto& track = Panel(parent, trackName, place, palette::Track, 22);
  track.raycastTarget = false;
  auto& bar = Node(track.gameObject(), fillName, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}})
                  .AddComponent<Image>();
  bar.SetColor(fill);
  bar.raycastTarget = false;
  bar.type = Image::Type::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.SetFillAmount(0);
  return bar;
}

// The reward well of a card: the mission's reward name ("<prefix>RewardName"), then the tickets
// ("<prefix>Reward") and, when `starsName` is given, the stars with their icons. Returns the
// tickets label.
Text& RewardWell(GameObject& card, float top, const std::string& prefix,
                 const std::string& starsName, Ref<Text>& rewardName, Ref<Text>& stars) {
  auto& well = Panel(card, "RewardWell", Row(top, 290), palette::CardAlt, 40).gameObject();
  rewardName =
      Label(well, prefix + "RewardName", Row(24, 64, 760), "", 46, palette::TextDarkMuted, true);
  float ticketsX = starsName.empty() ? -90 : -300;
  Icon(well, "TicketIcon", At({0.5f, 0}, {ticketsX, 40}, {130, 130}), art::TicketIcon());
  auto& tickets = Label(well, prefix + "Reward", At({0.5f, 0}, {ticketsX + 180, 40}, {230, 130}),
                        "0", 88, palette::TicketDark, true, TextAnchor::MiddleLeft);
  if (!starsName.empty()) {
    Icon(well, "StarIcon", At({0.5f, 0}, {150, 45}, {120, 120}), art::StarIcon());
    stars = Label(well, starsName, At({0.5f, 0}, {300, 40}, {150, 130}), "0", 80, palette::GoldDark,
                  true, TextAnchor::MiddleLeft);
  }
  return tickets;
}

// The offer of the rewarded video, a play symbol before its caption.
Button& VideoOfferButton(GameObject& card, const std::string& name, float bottom) {
  return CardButton(card, name, bottom, 0, {700, 160}, "\u25B6  Double it!", palette::Secondary,
                    60);
}

Text& Title(GameObject& card, const std::string& text, Color color) {
  return Label(card, "Title", Row(50, 110), text, 84, color, true);
}

}  // namespace

void BuildProgressStrip(GameObject& root, InGameUi& ui) {
  // Opaque: a game's world that reaches under it must not show through the score.
  auto& strip = Panel(root, "TopUiStrip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kStripHeight}},
                      palette::Bar.WithAlpha(1), 0)
                    .gameObject();
  auto& close =
      TextButton(strip, "TopUiCloseBut", At({0, 0.5f}, {36, 10}, {130, 130}), "X", palette::Danger);
  Bind(close, ui, &InGameUi::AskToLeave);
  ui.TopUiCloseBut = close;
  auto& pause = TextButton(strip, "TopUiPauseBut", At({0, 0.5f}, {36, 10}, {130, 130}), "II",
                           palette::Secondary);
  Bind(pause, ui, &InGameUi::ShowContinueUi);
  pause.gameObject().SetActive(false);
  ui.TopUiPauseBut = pause;

  ui.TopUiPoints = Label(strip, "TopUiPoints", At({0.5f, 1}, {0, -18}, {400, 110}), "0", 96,
                         palette::TextLight, true);
  ui.TopUiTask = Label(strip, "TopUiTask", At({0.5f, 1}, {0, -124}, {600, 50}), "", 40,
                       palette::TextLightMuted, true);
  ui.TopUiSlider =
      ProgressBar(strip, "TopUiProgress", "TopUiSlider",
                  {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 18}, {640, 36}}, palette::Gold);

  auto& timer = Panel(strip, "TopUiTimer", At({1, 0.5f}, {-36, 10}, {200, 110}),
                      palette::Night.WithAlpha(0.85f), 40)
                    .gameObject();
  Label(timer, "Text", Fill(), "0:00", 48, palette::TextLight, true);
  timer.SetActive(false);
  ui.TopUiTimer = timer;

  auto& hint = Label(root, "TapToStartGo", At({0.5f, 0}, {0, 220}, {800, 90}), "Tap to start", 60,
                     palette::TextLight, true);
  hint.gameObject().SetActive(false);
  ui.TapToStartGo = hint.gameObject();
}

void BuildStartScreen(GameObject& root, InGameUi& ui, const std::string& title) {
  auto& card = Screen(root, "StartUi", 1080, ui.StartUi, Strip::Uncovered);
  Title(card, title, palette::TextDark);
  ui.StartGameTask = Label(card, "StartGameTask", Row(190, 100), "", 66, palette::Secondary, true);
  ui.StartGameHighscore =
      Label(card, "StartGameHighscore", Row(300, 64), "", 44, palette::TextDarkMuted);
  ui.StartGameReward = RewardWell(card, 400, "StartGame", "StartGameStars", ui.StartGameRewardName,
                                  ui.StartGameStars);
  auto& play = CardButton(card, "PlayGameFunc", 80, 0, {600, 200}, "PLAY", palette::Action, 84);
  Bind(play, ui, &InGameUi::PlayGameFunc);

  // Tournament games show their own start screen; it is filled with the competitions.
  auto& tournament = Node(root, "TournamentStartUi", Fill());
  tournament.SetActive(false);
  ui.TournamentStartUi = tournament;
}

void BuildWinScreen(GameObject& root, InGameUi& ui) {
  // Between the banner and the top bar, which slides in over the strip while the reward flies.
  auto& card = Screen(root, "WinUi", 1280, ui.WinUi, Strip::Covered, -170);
  Title(card, "Mission Complete!", palette::ActionDark);
  ui.WinGameProgress =
      Label(card, "WinGameProgress", Row(180, 80), "", 54, palette::TextDark, true);
  auto& tickets =
      RewardWell(card, 290, "WinGame", "winGameStars", ui.WinGameRewardName, ui.winGameStars);
  // The first child of the reward label marks where the flying tickets start.
  Node(tickets.gameObject(), "TicketsFrom", At({0, 0.5f}, {-180, 0}, {10, 10}));
  ui.WinGameReward = tickets;

  // The multiplier icons pop in under the well while the reward counts up through them.
  auto& bonus = Icon(card, "WinGameBonusIcon", Row(600, 140, 140), art::Circle(128));
  bonus.gameObject().rectTransform()->anchoredPosition.x = -120;
  Icon(bonus.gameObject(), "Ring", Fill(), art::Ring(128, 10)).SetColor(palette::Ticket);
  Label(bonus.gameObject(), "Label", Fill(), "2X", 56, palette::TicketDark, true);
  bonus.transform().SetLocalScale({0, 0, 0});
  ui.WinGameBonusIcon = bonus;
  auto& mult = Icon(card, "WinGameMultIcon", Row(600, 140, 140), art::Circle(128));
  mult.gameObject().rectTransform()->anchoredPosition.x = 120;
  Icon(mult.gameObject(), "Ring", Fill(), art::Ring(128, 10)).SetColor(palette::Secondary);
  Label(mult.gameObject(), "Text", Fill(), "1X", 48, palette::Secondary, true);
  mult.transform().SetLocalScale({0, 0, 0});
  ui.WinGameMultIcon = mult;

  auto& twice = VideoOfferButton(card, "winDoubleTickets", 375);
  Bind(twice, ui, &InGameUi::ShowRvWinGameDoubleTickets);
  ui.winDoubleTickets = twice;
  auto& collect =
      CardButton(card, "LoadNextMission", 190, 0, {700, 170}, "COLLECT", palette::Action, 76);
  // One collect per win: a second tap while the tickets fly would pay twice.
  Ref<Button> collectRef(collect);
  collect.onClick.Add([collectRef] {
    if (collectRef) collectRef->SetInteractable(false);
  });
  Bind(collect, ui, &InGameUi::LoadNextMission);
  // Leaving asks first: the reward is not paid without its collect.
  auto& back = CardButton(card, "BackToMenu", 50, 0, {420, 120}, "Menu", palette::Disabled, 48);
  Bind(back, ui, &InGameUi::AskToLeave);
}

void BuildLoseScreen(GameObject& root, InGameUi& ui) {
  auto& card = Screen(root, "LoseUi", 1240, ui.LoseUi);
  Title(card, "Mission Failed", palette::Danger);
  ui.LoseGameTask = Label(card, "LoseGameTask", Row(180, 90), "", 62, palette::Secondary, true);
  ui.LoseGameProgress = Label(card, "LoseGameProgress", Row(290, 70), "", 48, palette::TextDark);
  ui.LoseGameSlider = ProgressBar(card, "LoseGameProgressBar", "LoseGameSlider", Row(380, 48, 700),
                                  palette::Danger);
  ui.LoseGameReward =
      RewardWell(card, 470, "LoseGame", "LoseGameStars", ui.LoseGameRewardName, ui.LoseGameStars);
  auto& retry = CardButton(card, "ReloadLevel", 200, 0, {700, 180}, "RETRY", palette::Action, 76);
  Bind(retry, ui, &InGameUi::ReloadLevel);
  auto& back = CardButton(card, "BackToMenu", 50, 0, {420, 120}, "Menu", palette::Disabled, 48);
  Bind(back, ui, &InGameUi::BackToMenu);
}

void BuildContinueScreen(GameObject& root, InGameUi& ui) {
  auto& card = Screen(root, "ContinueUi", 1240, ui.ContinueUi, Strip::Uncovered);
  Title(card, "Paused", palette::TextDark);
  ui.ContinueGameTask =
      Label(card, "ContinueGameTask", Row(180, 90), "", 62, palette::Secondary, true);
  ui.ContinueGameProgress =
      Label(card, "ContinueGameProgress", Row(290, 70), "", 48, palette::TextDark);
  ui.ContinueGameSlider = ProgressBar(card, "ContinueGameProgressBar", "ContinueGameSlider",
                                      Row(380, 48, 700), palette::Gold);
  Ref<Text> noStars;
  ui.ContinueGameReward =
      RewardWell(card, 470, "ContinueGame", "", ui.ContinueGameRewardName, noStars);
  auto& resume =
      CardButton(card, "HideContinueUi", 200, 0, {700, 180}, "CONTINUE", palette::Action, 76);
  Bind(resume, ui, &InGameUi::HideContinueUi);
  auto& back = CardButton(card, "BackToMenu", 50, 0, {420, 120}, "Menu", palette::Disabled, 48);
  Bind(back, ui, &InGameUi::AskToLeave);
}

void BuildLeaveScreen(GameObject& root, InGameUi& ui) {
  auto& card = Screen(root, "LeaveUi", 620, ui.LeaveUi);
  ui.LeaveQuestion = Label(card, "LeaveQuestion", Row(90, 220), "", 66, palette::TextDark, true);
  auto& stay = CardButton(card, "LeaveUiStay", 80, 210, {380, 160}, "", palette::Action, 60);
  Bind(stay, ui, &InGameUi::LeaveUiStay);
  ui.LeaveStayText =
      Label(stay.gameObject(), "LeaveStayText", Fill(), "", 60, palette::TextLight, true);
  auto& go = CardButton(card, "LeaveUiGo", 80, -210, {380, 160}, "", palette::Danger, 60);
  Bind(go, ui, &InGameUi::LeaveUiGo);
  ui.LeaveGoText = Label(go.gameObject(), "LeaveGoText", Fill(), "", 60, palette::TextLight, true);
}

}  // namespace core
