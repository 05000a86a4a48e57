// The hub's layout: every position, size, colour and text of scenes 0 and 1 is set here.
#include "core/hub_scenes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/analytics.h"
#include "core/games_ui.h"
#include "core/hub_back.h"
#include "core/hub_features.h"
#include "core/init.h"
#include "core/main_canvas.h"
#include "core/main_manager.h"
#include "core/panel_kit.h"
#include "core/player_settings.h"
#include "core/reward_anim_templates.h"
#include "core/settings_panel.h"
#include "core/top_bar_builder.h"
#include "platform/ui/ui_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window_builder.h"

namespace core {

using namespace platform;
using namespace platform::ui;
using panel_kit::PlayClick;

namespace {

// Registered as the name of scene 1 and also handed to the reward templates, so both use one
// string.
constexpr const char* kSceneName = "Hub";
constexpr int kFirstMoreGamesScene = 7;
constexpr int kLastMoreGamesScene = 99;

// Where the player left the "More games" row (its content's offset), for the next hub load.
float moreGamesOffset = 0;
const bool kMoreGamesOffsetReset = OnAppRestart([] { moreGamesOffset = 0; });

// Vertical bands of the hub, in design units from the top of the canvas; the bottom 150 units
// stay free for the ad banner.
constexpr float kHeaderTop = 170;
// Five cards at a pitch of 166 end at 270 + 4 * 166 + 150 = 1084, which leaves 16 units before the
// feature title at 1100. A taller card or a sixth one needs the bands below moved too.
constexpr float kCardsTop = 270;
constexpr float kCardHeight = 150;
constexpr float kCardGap = 16;
// The title takes the first 80 units; the two tile rows then span 1180 to 1330 and 1348 to 1498,
// just clear of the next title at 1520.
constexpr float kFeaturesTop = 1100;
constexpr float kTileHeight = 150;
constexpr float kTileGap = 18;
constexpr float kMoreGamesTop = 1520;
constexpr float kMoreGamesTileWidth = 300;
constexpr float kMoreGamesTileHeight = 130;
constexpr float kContentWidth = 1000;

struct GameLook {
  PictureRef icon;
  Color tile;
};

// Entry i belongs to miniGameNames[i] and miniGameScenes[i]. BuildMainManager copies the icons in
// the same order, so reordering here changes which icon stands for a game in both places.
std::array<GameLook, 5> GameLooks() {
  return {{{art::StarShape(5, 128), palette::Ticket},
           {art::Circle(128), palette::Secondary},
           {art::Polygon(6, 128), palette::Action},
           {art::Polygon(4, 128), palette::GoldDark},
           {art::StarShape(4, 128, 0.35f), palette::Heart}}};
}

// The name serves twice: as the button's object name and as the key looked up with FindHubFeature.
// It must match the string the feature was registered under, or the tile stays a "SOON" one.
struct Feature {
  const char* name;
  const char* caption;
  PictureRef icon;
  Color color;
};

// A band anchored to the top centre of the canvas.
Place Band(float top, float height, float width = kContentWidth) {
  // Y grows upward from the top anchor, hence the negated distance: Band(270, 150) covers 270 to
  // 420 units below the canvas top, centred across its width.
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}};
}

Text& SectionTitle(GameObject& canvas, const std::string& name, float top,
                   const std::string& text) {
  return Label(canvas, name, Band(top, 70), text, 50, palette::TextLight, true,
               TextAnchor::MiddleLeft);
}

void GameCard(GameObject& list, GamesUI& games, int i, const GameLook& look) {
  // i must stay below 5: miniGameScenes has nine entries, but miniGameNames, read further down
  // with the same index, has five.
  const int scene = MainManager::miniGameScenes[i];
  float top = kCardsTop + float(i) * (kCardHeight + kCardGap);
  // Created before the card so that it draws beneath it, 8 units lower. It takes no raycasts, so
  // the strip that sticks out does not react to taps.
  Panel(list, "CardShadow[" + std::to_string(i) + "]", Band(top + 8, kCardHeight), palette::Shadow,
        40)
      .raycastTarget = false;
  auto& button = TextButton(list, "ChangeScene(" + std::to_string(scene) + ")",
                            Band(top, kCardHeight), "", palette::Card);
  auto& card = button.gameObject();
  // The handler holds a Ref and tests it, so a click that comes after the GamesUI is gone plays
  // the sound and changes no scene.
  Ref<GamesUI> target(games);
  button.onClick.Add([target, scene] {
    PlayClick();
    if (target) target->ChangeScene(scene);
  });

  // Panels laid over the button give up raycasts, as a tap on them must reach the card beneath.
  auto& tile = Panel(card, "Tile", At({0, 0.5f}, {22, 0}, {132, 132}), look.tile, 34);
  tile.raycastTarget = false;
  Icon(tile.gameObject(), "GameIcon", At({0.5f, 0.5f}, {0, 0}, {88, 88}), look.icon);

  Label(card, "Title", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {180, 28}, {520, 66}},
        MainManager::miniGameNames[i], 52, palette::TextDark, true, TextAnchor::MiddleLeft);
  Icon(card, "TicketIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {180, -36}, {54, 54}},
       art::TicketIcon());
  // The starting text; 140 is the sum of the 20, 30, 40 and 50 tickets that the rules panel gives
  // for a game's daily missions.
  auto& progress = Label(card, "GameBlanksText[" + std::to_string(i) + "]",
                         {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {246, -36}, {200, 54}}, "0/140", 40,
                         palette::TicketDark, true, TextAnchor::MiddleLeft);
  games.GameBlanksText.push_back(progress);
  Label(card, "TodayCaption", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {440, -36}, {260, 54}}, "today", 36,
        palette::TextDarkMuted, false, TextAnchor::MiddleLeft);

  auto& play = Panel(card, "PlayBadge", At({1, 0.5f}, {-24, 0}, {200, 96}), palette::Action, 48);
  play.raycastTarget = false;
  Label(play.gameObject(), "Caption", Fill(), "PLAY", 44, palette::TextLight, true);
}

// The feature tiles share two rows: three columns for up to six features, more columns (narrower
// tiles) beyond that, so a new feature needs only its line in the list below.
constexpr int kFeatureRows = 2;

int FeatureColumns(int count) { return std::max(3, (count + kFeatureRows - 1) / kFeatureRows); }

Button& FeatureTile(GameObject& canvas, const Feature& f, int slot, int columns) {
  const float width = (kContentWidth - float(columns - 1) * kTileGap) / float(columns);
  const int column = slot % columns, row = slot / columns;
  float x = -kContentWidth / 2 + width / 2 + float(column) * (width + kTileGap);
  float top = kFeaturesTop + 80 + float(row) * (kTileHeight + kTileGap);
  auto& button =
      TextButton(canvas, f.name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -top}, {width, kTileHeight}},
                 "", f.color);
  auto& tile = button.gameObject();
  Icon(tile, "Icon", At({0.5f, 1}, {0, -16}, {84, 84}), f.icon);
  Label(tile, "Caption", At({0.5f, 0}, {0, 12}, {width - 24, 52}), f.caption, 36,
        palette::TextLight, true);
  return button;
}

// The hub's features in the order of their tiles. A feature's tile is built when its builder is
// registered (core/hub_features.h); its place in the list is its place on the screen.
std::vector<std::pair<std::string, Ref<Button>>> Features(GameObject& canvas) {
  SectionTitle(canvas, "FeaturesTitle", kFeaturesTop, "Rewards & events");
  const std::array<Feature, 6> features{{
      {"SpinWheelButton", "Spin wheel", art::Ring(128, 22), palette::Secondary},
      {"LottoButton", "Lotto", art::Polygon(8, 128), palette::Ticket},
      {"TournamentsButton", "Tournaments", art::StarIcon(), palette::Heart},
      {"LeaderboardsButton", "Leaderboards", art::Polygon(3, 128), palette::Action},
      {"WeeklyCompetitionButton", "Weekly", art::GemIcon(), palette::GoldDark},
      {"ProfileButton", "Profile", art::Circle(128), palette::BackdropTop},
  }};
  const int columns = FeatureColumns(int(features.size()));
  std::vector<std::pair<std::string, Ref<Button>>> built;
  for (int i = 0; i < int(features.size()); ++i)
    if (FindHubFeature(features[i].name))
      built.emplace_back(features[i].name, Ref<Button>(FeatureTile(canvas, features[i], i, columns)));
  return built;
}

// Features build their panels over the game lists and under the level-up window.
void BuildFeatures(GameObject& canvas,
                   const std::vector<std::pair<std::string, Ref<Button>>>& tiles) {
  // The lookup is not tested: Features listed a name only when a builder was found, so the
  // registry must not lose one between the two calls.
  for (const auto& [name, tile] : tiles) (*FindHubFeature(name))(canvas, *tile);
}

// Games beyond the five missions: every scene registered from 7 to 99 (gaps are fine; tool scenes
// such as demos sit above), in a row that scrolls sideways once they no longer fit.
void MoreGames(GameObject& canvas, GamesUI& games) {
  const auto& scenes = Engine::Current().scenes();
  std::vector<int> registered;
  for (int i = kFirstMoreGamesScene; i <= kLastMoreGamesScene; ++i)
    if (scenes.IsRegistered(i)) registered.push_back(i);
  const int count = int(registered.size());
  if (count == 0) return;
  SectionTitle(canvas, "MoreGamesTitle", kMoreGamesTop, "More games");
  const float top = kMoreGamesTop + 80;
  // Tiles share the row while they keep a readable width; beyond that the row scrolls
  // sideways, and the cut tile at its edge shows there is more.
  const float width =
      std::max(kMoreGamesTileWidth, (kContentWidth - float(count - 1) * kTileGap) / float(count));
  auto& row = Node(canvas, "MoreGames", Band(top, kMoreGamesTileHeight));
  auto& viewport = Node(row, "Viewport", Fill());
  auto& catcher = viewport.AddComponent<Image>();  // catches drags between the tiles
  catcher.SetColor(Color::Clear());
  viewport.AddComponent<RectMask>();
  auto& content =
      Node(viewport, "Content",
           {{0, 0.5f},
            {0, 0.5f},
            {0, 0.5f},
            {0, 0},
            {float(count) * width + float(count - 1) * kTileGap, kMoreGamesTileHeight}});
  auto& scroll = row.AddComponent<ScrollRect>();
  scroll.viewport = *viewport.rectTransform();
  scroll.content = *content.rectTransform();
  scroll.horizontal = true;
  scroll.vertical = false;
  // The row opens where the player left it (the scroll view keeps it within its bounds).
  content.rectTransform()->anchoredPosition.x = moreGamesOffset;
  scroll.onValueChanged.Add([moved = Ref<RectTransform>(*content.rectTransform())](Vec2) {
    if (moved) moreGamesOffset = moved->anchoredPosition.x;
  });
  Ref<GamesUI> target(games);
  for (int k = 0; k < count; ++k) {
    int scene = registered[k];
    float x = width / 2 + float(k) * (width + kTileGap);
    auto& button =
        TextButton(content, "ChangeScene(" + std::to_string(scene) + ")",
                   {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {width, kMoreGamesTileHeight}},
                   scenes.SceneName(scene), palette::Secondary, 36);
    button.onClick.Add([target, scene] {
      PlayClick();
      if (target) target->ChangeScene(scene);
    });
  }
}

// A rules panel: a dimmed full screen with a card, out of view until shown.
RectTransform& RulesPanel(GameObject& canvas, const std::string& name, const std::string& title,
                          const std::string& body) {
  // Filling the canvas, the dim image stays a raycast target and keeps taps from reaching the hub
  // behind an open panel.
  auto& panel = Node(canvas, name, Fill());
  auto& dim = panel.AddComponent<Image>();
  dim.SetColor(palette::Night.WithAlpha(0.7f));
  auto& card =
      Panel(panel, "Card", At({0.5f, 0.5f}, {0, 0}, {920, 1000}), palette::Card, 48).gameObject();
  Label(card, "Title", At({0.5f, 1}, {0, -50}, {820, 90}), title, 64, palette::TextDark, true);
  auto& text = Label(card, "Body", At({0.5f, 1}, {0, -170}, {800, 600}), body, 46,
                     palette::TextDarkMuted, false, TextAnchor::UpperLeft);
  text.lineSpacing = 1.25f;
  auto& rect = *panel.rectTransform();
  // Parked in the state MainCanvas::Hide ends in, below the view and inactive, so the first Show
  // slides up from the same place as later ones.
  rect.anchoredPosition.y = MainCanvas::kHiddenY;
  panel.SetActive(false);
  return rect;
}

// Takes the operation as a member pointer, so one handler serves the show and hide buttons alike.
// The Ref is tested at click time because the canvas may be gone by then.
void Bind(Button& button, MainCanvas& canvas, void (MainCanvas::*operation)()) {
  Ref<MainCanvas> target(canvas);
  button.onClick.Add([target, operation] {
    PlayClick();
    if (target) (target.get()->*operation)();
  });
}

// Whether the player has dismissed the store's notice in this run of the app.
bool storeNoticeSeen = false;
const bool kStoreNoticeReset = OnAppRestart([] { storeNoticeSeen = false; });

// Over the hub until the player taps OK, once a run: what opening the store had to do with a
// damaged or foreign file, and where the old file is kept.
void StoreNotice(GameObject& canvas) {
  const std::string& notice = Prefs::store().notice();
  if (notice.empty() || storeNoticeSeen) return;
  GameObject* window = nullptr;
  GameObject& card = panel_kit::ModalCard(canvas, "StoreNotice", 680, window);
  Label(card, "Title", At({0.5f, 1}, {0, -50}, {820, 90}), "Your progress", 64, palette::TextDark,
        true);
  auto& body = Label(card, "Body", At({0.5f, 1}, {0, -170}, {800, 300}), notice, 44,
                     palette::TextDarkMuted, false, TextAnchor::UpperLeft);
  body.lineSpacing = 1.25f;
  Ref<GameObject> target(*window);
  TextButton(card, "HideStoreNotice", At({0.5f, 0}, {0, 50}, {520, 120}), "OK", palette::Action)
      .onClick.Add([target] {
        PlayClick();
        storeNoticeSeen = true;
        if (target) target->SetActive(false);
      });
  window->SetActive(true);
}

void Rules(GameObject& canvas, MainCanvas& rules) {
  rules.Rules = RulesPanel(
      canvas, "Rules", "How to play",
      "Pick a game and reach its mission score to win tickets.\n\n"
      "Each game has four missions a day, worth 20, 30, 40 and 50 tickets; they start again "
      "every morning.\n\n"
      "Won missions give stars. Enough stars raise your level, and every level adds 0.1 to the "
      "multiplier of your rewards.\n\n"
      "While the booster runs, every reward is doubled.");
  GameObject& card = *rules.Rules->gameObject().FindChild("Card");
  Bind(TextButton(card, "ShowLottoRules", At({0.5f, 0}, {0, 190}, {520, 110}), "Lotto rules",
                  palette::Secondary, 44),
       rules, &MainCanvas::ShowLottoRules);
  auto& hideRules =
      TextButton(card, "HideRules", At({0.5f, 0}, {0, 50}, {520, 120}), "Got it", palette::Action);
  Bind(hideRules, rules, &MainCanvas::HideRules);
  HubBack::ClosesOnBack(hideRules);

  rules.LottoRules = RulesPanel(
      canvas, "LottoRules", "Lotto",
      "Pick six numbers and confirm them.\n\n"
      "The draw comes eight hours later. The more of your numbers are drawn, the more tickets "
      "you win.");
  auto& hideLottoRules =
      TextButton(*rules.LottoRules->gameObject().FindChild("Card"), "HideLottoRules",
                 At({0.5f, 0}, {0, 50}, {520, 120}), "Got it", palette::Action);
  Bind(hideLottoRules, rules, &MainCanvas::HideLottoRules);
  HubBack::ClosesOnBack(hideLottoRules);
}

// "Leave the game?", opened by the back key on the bare hub: a dimmed screen over everything
// with a card of two choices.
void LeaveConfirm(GameObject& canvas, HubBack& back) {
  auto& dialog = Node(canvas, "LeaveConfirm", Fill());
  dialog.AddComponent<Image>().SetColor(palette::Night.WithAlpha(0.7f));
  auto& card =
      Panel(dialog, "Card", At({0.5f, 0.5f}, {0, 0}, {860, 520}), palette::Card, 48).gameObject();
  Label(card, "Title", At({0.5f, 1}, {0, -60}, {780, 90}), "Leave the game?", 64, palette::TextDark,
        true);
  Label(card, "Body", At({0.5f, 1}, {0, -170}, {780, 70}), "Your progress is saved.", 46,
        palette::TextDarkMuted);
  auto& stay = TextButton(card, "HideLeaveConfirm", At({0.5f, 0}, {-200, 70}, {340, 130}), "Stay",
                          palette::Action);
  panel_kit::Bind(stay, back, &HubBack::HideLeaveConfirm);
  HubBack::ClosesOnBack(stay);
  panel_kit::Bind(TextButton(card, "LeaveGame", At({0.5f, 0}, {200, 70}, {340, 130}), "Leave",
                             palette::Secondary),
                  back, &HubBack::Leave);
  dialog.SetActive(false);
  back.LeaveConfirm = dialog;
}

}  // namespace

void BuildMainManager(const std::string& sceneName) {
  auto& manager = GameObject::Create("MainManager").AddComponent<MainManager>();
  manager.TicketsAnim = TicketsAnimTemplate(sceneName);
  manager.MoneyAnim = MoneyAnimTemplate(sceneName);
  for (const auto& look : GameLooks()) manager.miniGameIcons.push_back(look.icon);
}

void BuildInitScene(Scene&) {
  // Once per app start: the analytics service (with the remote configuration that the ad
  // managers of the hub and the games wait for) and the social SDK's app activation.
  GameObject::Create("Analytics").AddComponent<ads::Analytics>();
  GameObject::Create("Init").AddComponent<Init>();
}

void BuildHubScene(Scene&) {
  BuildMainManager(kSceneName);
  player_settings::Apply();
  GameObject::Create("AdsManager").AddComponent<ads::AdsManager>();

  auto& canvas = GameObject::CreateUI("HubCanvas");
  canvas.AddComponent<Canvas>();
  auto& rules = canvas.AddComponent<MainCanvas>();
  auto& backdrop = Node(canvas, "Backdrop", Fill()).AddComponent<Image>();
  backdrop.sprite = art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  backdrop.raycastTarget = false;
  for (auto [name, pos, size] : {std::tuple{"GlowLeft", Vec2{-420, 520}, 760.0f},
                                 std::tuple{"GlowRight", Vec2{460, -380}, 900.0f}}) {
    auto& glow = Icon(canvas, name, At({0.5f, 0.5f}, pos, {size, size}), art::Glow(128));
    glow.SetColor(palette::TextLight.WithAlpha(0.10f));
  }

  BuildTopBar(canvas, TopBarPlacement::Hub);

  SectionTitle(canvas, "MissionsTitle", kHeaderTop, "Today's missions");
  Bind(TextButton(canvas, "ShowRules",
                  {{0.5f, 1}, {0.5f, 1}, {1, 1}, {kContentWidth / 2, -kHeaderTop + 6}, {82, 82}},
                  "?", palette::Secondary, 50),
       rules, &MainCanvas::ShowRules);

  auto& list = Node(canvas, "GamesUI", Fill());
  auto& games = list.AddComponent<GamesUI>();
  auto looks = GameLooks();
  for (int i = 0; i < int(looks.size()); ++i) GameCard(list, games, i, looks[i]);

  auto featureTiles = Features(canvas);
  MoreGames(canvas, games);
  BuildFeatures(canvas, featureTiles);
  rewards::BuildLevelUpWindow(canvas, true);
  Rules(canvas, rules);
  StoreNotice(canvas);
  BuildSettingsPanel(canvas,
                     *canvas.FindChild("TopUI")->FindChild("ShowSettings")->GetComponent<Button>());
  LeaveConfirm(canvas, canvas.AddComponent<HubBack>());
}

// Init::kHubScene holds the hub's index as well; the two must agree or start-up loads another
// scene.
void RegisterHubScenes(SceneManager& scenes) {
  scenes.Register(0, "Init", BuildInitScene);
  scenes.Register(1, kSceneName, BuildHubScene);
}

}  // namespace core
