// The tournament screens of a mini-game scene: the tournament start screen, the end-of-attempt
// standings of five rows and the full standings window, all under the session's progress strip.
#include <algorithm>

#include "competitions/competition_features.h"
#include "competitions/leaderboard_profile.h"
#include "core/panel_kit.h"
#include "competitions/tournaments_manager.h"
#include "competitions/users_config.h"
#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"

using namespace platform;
using namespace platform::ui;
using namespace core::panel_kit;

namespace competitions {
namespace {

constexpr float kStripBand = 230;  // the session's progress strip
constexpr int kStandingRows = 5;
constexpr float kStandingRowHeight = 150;
constexpr float kRowWidth = 820;
constexpr float kListWidth = 860;
// The standings rows stand at x = -262.6 of their pivot; the pivot sits so the row is centred.
constexpr float kListPivotX = 0.5f - 262.6f / kListWidth;

// Ties a button to a member function of the session UI. The reference is tested at the tap, not at
// binding, so an empty one makes the tap do nothing.
void Bind(Button& button, core::InGameUi& ui, void (core::InGameUi::*operation)()) {
  Ref<core::InGameUi> target(ui);
  OnTap(button, [target, operation] {
    if (target) (target.get()->*operation)();
  });
}

// The title of the scene's game: its mission-game name, or the scene's own.
std::string GameTitle(const Scene& scene) {
  // The two lists run in parallel, entry i of both describing the same game. The loop is bounded
  // by the names, so miniGameScenes must have at least as many entries.
  const auto& scenes = core::MainManager::miniGameScenes;
  for (size_t i = 0; i < core::MainManager::miniGameNames.size(); ++i)
    if (scenes[i] == scene.buildIndex()) return core::MainManager::miniGameNames[i];
  return scene.name();
}

// Lays out the screen shown before an attempt. Fixed texts are written here; the countdown, player
// count and prize start without a value, and their labels are handed to the manager, which holds
// them from then on.
void StartScreen(core::InGameUi& ui, TournamentsManager& manager, const std::string& title) {
  // The strip stays free: its close button leaves the tournament, its timer runs.
  auto& screen = Node(*ui.TournamentStartUi, "Dimmer", Region(kStripBand, 0));
  screen.AddComponent<Image>().SetColor(palette::Night.WithAlpha(0.8f));
  auto& card =
      Panel(screen, "Card", At({0.5f, 0.5f}, {0, 30}, {920, 1100}), palette::Card, 56).gameObject();
  Label(card, "Title", At({0.5f, 1}, {0, -50}, {820, 100}), "Tournament", 80, palette::Heart, true);
  Label(card, "Game", At({0.5f, 1}, {0, -160}, {820, 80}), title, 60, palette::TextDark, true);
  manager.Timer =
      Label(card, "Timer", At({0.5f, 1}, {0, -260}, {820, 70}), "", 50, palette::Secondary, true);
  // The manager keeps a list of these labels, as it does for MainPrize; this screen adds one entry
  // to each.
  manager.PlayersCount.push_back(Label(card, "PlayersCount[0]", At({0.5f, 1}, {0, -350}, {820, 60}),
                                       "", 44, palette::TextDarkMuted, true));
  auto& well = Panel(card, "PrizeWell", At({0.5f, 1}, {0, -440}, {820, 200}), palette::CardAlt, 40)
                   .gameObject();
  Label(well, "Caption", At({0.5f, 1}, {0, -20}, {760, 60}), "1st prize", 44,
        palette::TextDarkMuted, true);
  manager.MainPrize.push_back(
      TicketAmount(well, "MainPrize[0]", At({0.5f, 0}, {0, 24}, {240, 100}), 72));
  Label(card, "Hint", At({0.5f, 1}, {0, -670}, {820, 120}),
        "Play as often as you like before the time runs out: your best score counts.", 40,
        palette::TextDarkMuted);
  // PLAY calls the session's own PlayGameFunc, so a tournament attempt starts through the same
  // function as an ordinary game.
  Bind(TextButton(card, "PlayGameFunc", At({0.5f, 0}, {0, 70}, {600, 190}), "PLAY", palette::Action,
                  84),
       ui, &core::InGameUi::PlayGameFunc);
}

// One of the five standing rows. The picture is the row's root, with the labels as its children,
// so hiding the picture hides the row.
void StandingRow(GameObject& list, TournamentsManager& manager, int i) {
  // Row 0 (the furthest place behind) at the bottom, row 4 (the furthest ahead) at the top.
  float y = (float(i) - 2) * (kStandingRowHeight + 10);
  // The middle row is the player's: y is 0 at i = 2, with the others at -320, -160, 160 and 320.
  // It alone gets the gold backing and a fixed name; the other names start empty.
  if (i == 2)
    Panel(list, "PlayerBG", At({0.5f, 0.5f}, {0, y}, {kRowWidth, kStandingRowHeight}),
          palette::Gold, 40)
        .raycastTarget = false;
  // The picture's centre lies at x = -820 / 2 + 250 = -160. The labels below are placed relative
  // to the picture, not to the row, which is why Places has a negative offset and the names and
  // rewards lie beyond its right edge.
  auto& picture =
      Icon(list, Indexed("ProfilImgs", i), At({0.5f, 0.5f}, {-kRowWidth / 2 + 250, y}, {110, 110}),
           UsersConfig::Portraits()[0]);
  // Each of the four lists grows by one entry per call, so index i means the same row in all of
  // them only while the rows are built in the order 0 to 4.
  manager.ProfilImgs.push_back(picture);
  GameObject& r = picture.gameObject();
  manager.Places.push_back(Label(r, Indexed("Places", i), At({0, 0.5f}, {-190, 0}, {170, 80}), "",
                                 44, palette::TextDark, true, TextAnchor::MiddleLeft));
  manager.NamesText.push_back(Label(r, Indexed("NamesText", i), At({1, 0.5f}, {330, 0}, {300, 80}),
                                    i == 2 ? "You" : "", 42, palette::TextDark, i == 2,
                                    TextAnchor::MiddleLeft));
  OneLineName(*manager.NamesText.back());
  manager.Rewards.push_back(
      TicketAmount(r, Indexed("Rewards", i), At({1, 0.5f}, {510, 0}, {170, 70}), 40));
}

// Builds the window shown after an attempt: five standings rows and the buttons for the full
// standings, another attempt and the menu.
void EndScreen(GameObject& root, core::InGameUi& ui, TournamentsManager& manager) {
  GameObject* window = nullptr;
  // ModalCard returns the card and passes the whole window back through `window`. The manager gets
  // the window, because hiding only the card would leave the dimmer over the scene.
  GameObject& card = ModalCard(root, "LoseUiGo", 1380, window, Region(kStripBand, kBannerBand));
  manager.LoseUiGo = window;
  Label(card, "Title", At({0.5f, 1}, {0, -40}, {820, 100}), "Tournament", 80, palette::Heart, true);
  Label(card, "Subtitle", At({0.5f, 1}, {0, -140}, {820, 60}), "Your place right now", 44,
        palette::TextDarkMuted);
  auto& list = Panel(card, "Standings", At({0.5f, 1}, {0, -220}, {kRowWidth + 20, 820}),
                     palette::CardAlt, 40)
                   .gameObject();
  for (int i = 0; i < kStandingRows; ++i) StandingRow(list, manager, i);
  Ref<TournamentsManager> target(manager);
  // The handlers hold references instead of capturing the manager or session directly, and do
  // nothing when the reference is empty.
  OnTap(TextButton(card, "ShowLeaderboard", At({0.5f, 0}, {-215, 200}, {390, 130}), "All players",
                   palette::Secondary, 50),
        [target] {
          if (target) target->ShowLeaderboard();
        });
  // A new attempt starts from nothing, as after the lose screen: the best score is kept already.
  Ref<core::InGameUi> session(ui);
  OnTap(TextButton(card, "ReloadLevel", At({0.5f, 0}, {215, 200}, {390, 130}), "PLAY AGAIN",
                   palette::Action, 50),
        [session] {
          // Score and level are static, so they do not belong to the session object being
          // reloaded. They are cleared before ReloadLevel so that the new attempt cannot start
          // from the old values.
          core::GamesManager::Score = 0;
          core::GamesManager::CurLevel = 0;
          if (session) session->ReloadLevel();
        });
  Bind(TextButton(card, "BackToMenu", At({0.5f, 0}, {0, 50}, {420, 120}), "Menu", palette::Disabled,
                  48),
       ui, &core::InGameUi::BackToMenu);
}

}  // namespace

// A row of the full standings; its parent is the content of the list.
GameObject& StandingsRow(GameObject* parent) {
  // Takes just a parent and returns the new row because it also serves as the builder the manager
  // receives in LeaderboardProfileGO. It therefore must not depend on anything local to
  // StandingsWindow.
  auto& row = GameObject::CreateUI("LeaderboardProfile", parent);
  auto& rect = *row.rectTransform();
  // The row hangs from the top centre of the content at y = 0, so rows made one after another lie
  // on top of each other until their y is set.
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  // With a width of 860 the pivot is about 0.195, or 167.4 units from the left edge. The row's
  // middle is at 430, which is 262.6 to the right of the pivot and cancels the row's x offset.
  rect.pivot = {kListPivotX, 1};
  rect.sizeDelta = {kListWidth, TournamentsManager::kStandingsRowHeight};
  rect.anchoredPosition = {TournamentsManager::kStandingsRowX, 0};
  auto& profile = row.AddComponent<LeaderboardProfile>();
  // The gold is 12 units lower than the row, so neighbouring rows keep a gap. The card below is 16
  // narrower and 28 lower than the row, which leaves an even gold rim: 16 / 2 = 8 at the sides and
  // (28 - 12) / 2 = 8 above and below.
  auto& bg =
      Panel(row, "PlayerBG", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -12}}, palette::Gold, 40);
  bg.raycastTarget = false;
  bg.gameObject().SetActive(false);
  profile.PlayerBG = bg.gameObject();
  auto& card =
      Panel(row, "Card", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -28}}, palette::CardAlt, 36);
  card.raycastTarget = false;
  GameObject& c = card.gameObject();
  profile.Place = Label(c, "Place", At({0, 0.5f}, {20, 0}, {140, 80}), "", 42, palette::TextDark,
                        true, TextAnchor::MiddleLeft);
  // The ring is 128 wide from x = 160 and the portrait 108 wide from x = 170, so both are centred
  // on 224 and the ring reaches 10 units past the portrait all round.
  auto& frame = Icon(c, "LogoFrame", At({0, 0.5f}, {160, 0}, {128, 128}), art::Ring(128, 10));
  frame.SetColor(palette::GoldDark);
  // Like the gold backing, the ring starts hidden, so a new row looks like an opponent's until it
  // is marked as the player's.
  frame.gameObject().SetActive(false);
  profile.LogoFrame = frame.gameObject();
  profile.ProfileLogo = Icon(c, "ProfileLogo", At({0, 0.5f}, {170, 0}, {108, 108}), nullptr);
  profile.Name = Label(c, "Name", At({0, 0.5f}, {300, 18}, {320, 60}), "", 40, palette::TextDark,
                       true, TextAnchor::MiddleLeft);
  OneLineName(*profile.Name);
  profile.Score = Label(c, "Score", At({0, 0.5f}, {300, -30}, {320, 50}), "", 34,
                        palette::TextDarkMuted, false, TextAnchor::MiddleLeft);
  profile.Reward = TicketAmount(c, "Reward", At({1, 0.5f}, {-20, 0}, {170, 70}), 40);
  return row;
}

namespace {

// Builds the scrolling list of all players in its own window, separate from the five-row end
// screen, and gives the manager the window, the scroll view and the content.
void StandingsWindow(GameObject& root, TournamentsManager& manager) {
  GameObject* window = nullptr;
  GameObject& card =
      ModalCard(root, "LeaderboardGO", 1480, window, Region(kStripBand, kBannerBand));
  manager.LeaderboardGO = window;
  Label(card, "Title", At({0.5f, 1}, {0, -30}, {820, 100}), "Standings", 72, palette::TextDark,
        true);
  ScrollRect& list = ui::CreateScrollList("LeaderboardSR", card);
  // Replaces the placement the list was created with: centred, its top 140 below the card's top,
  // which leaves room for the title above and the Close button below.
  auto& rect = *list.gameObject().rectTransform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, -140};
  rect.sizeDelta = {kListWidth, 1150};
  list.vertical = false;  // until the window has opened
  manager.LeaderboardSR = list;
  RectTransform& content = *list.content;
  content.gameObject().SetName("LeaderboardContentRt");
  manager.LeaderboardContentRt = content;
  // One row is put into the content at once. The manager also receives the builder with its name
  // on the next line, so further rows can be made with the same layout.
  StandingsRow(&content.gameObject());
  manager.LeaderboardProfileGO = {"LeaderboardProfile", StandingsRow};
  Ref<TournamentsManager> target(manager);
  OnTap(TextButton(card, "HideLeaderboard", At({0.5f, 0}, {0, 40}, {420, 130}), "Close",
                   palette::Action, 50),
        [target] {
          if (target) target->HideLeaderboard();
        });
}

}  // namespace

// Creates the manager first, because the three screen builders only fill in its references, and
// connects it to the session UI last, once those references are set.
void BuildTournamentGameUi(Scene& scene, core::SessionFrame& frame) {
  core::InGameUi& ui = *frame.inGameUi;
  GameObject& root = ui.gameObject();
  // The manager sits under the session UI's root, next to the windows it controls, and belongs to
  // this scene's object tree.
  auto& manager = Node(root, "TournamentsManager", Fill()).AddComponent<TournamentsManager>();
  manager.ProfilePics = UsersConfig::Portraits();
  // The strip's timer is optional: if the object or its "Text" child is not there, InGameTimer
  // stays unset.
  if (ui.TopUiTimer)
    if (GameObject* label = ui.TopUiTimer->FindChild("Text"))
      manager.InGameTimer = label->GetComponent<Text>();
  // A scene without a start object gets no start screen, and then Timer, PlayersCount and
  // MainPrize stay empty in the manager. The end screen and the standings window are built in
  // either case.
  if (ui.TournamentStartUi) StartScreen(ui, manager, GameTitle(scene));
  EndScreen(root, ui, manager);
  StandingsWindow(root, manager);
  Ref<TournamentsManager> target(manager);
  // Two hooks let the session reach the tournament without knowing its class. The first reads a
  // static flag and needs no manager; the second passes a score to ShowLoseUi and does nothing if
  // the manager reference is empty.
  ui._tournamentsManager = {[] { return TournamentsManager::inTournamentGame; },
                            [target](int score) {
                              if (target) target->ShowLoseUi(score);
                            }};
}

}  // namespace competitions
