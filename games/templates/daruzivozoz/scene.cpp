/*
 * Builds the whole scene in code: the session frame, then the camera, the ball, the level
 * generator, the game manager, the sound and the menus. One colour set is shared by the ball, the
 * generator, the levels and the changers, so that they agree on the colours. Objects are joined by
 * setting public fields, and these must be filled before the first Start, as the generator makes
 * its first part there. Effects and level pieces are handed on as templates, which make a new
 * object each time they are used.
 */
#include "games/templates/daruzivozoz/scene.h"

#include <memory>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/templates/daruzivozoz/camera_follow.h"
#include "games/templates/daruzivozoz/credit_menu.h"
#include "games/templates/daruzivozoz/end_screen_menu.h"
#include "games/templates/daruzivozoz/exit_menu.h"
#include "games/templates/daruzivozoz/game_manager.h"
#include "games/templates/daruzivozoz/gameover_menu.h"
#include "games/templates/daruzivozoz/gameplay_menu.h"
#include "games/templates/daruzivozoz/level_content.h"
#include "games/templates/daruzivozoz/level_generator.h"
#include "games/templates/daruzivozoz/level_part.h"
#include "games/templates/daruzivozoz/main_menu.h"
#include "games/templates/daruzivozoz/pause_menu.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/player_input.h"
#include "games/templates/daruzivozoz/revive_menu.h"
#include "games/templates/daruzivozoz/settings_menu.h"
#include "games/templates/daruzivozoz/sound_manager.h"
#include "games/templates/menu_builder.h"
#include "games/templates/timer.h"
#include "platform/audio/audio.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

using namespace platform;
using namespace platform::ui;

namespace games::daruzivozoz {

using templates::kBannerHeight;
using templates::kStripHeight;
using templates::MenuBar;
using templates::MenuCard;
using templates::MenuObject;

namespace {

// --- the session ---------------------------------------------------------------------------

// A point a star; tournaments ask for 5 to 40 stars.
const core::SessionLayout kSession{
    .gameName = "DaruzIvozoz",
    .title = "Daruz Ivozoz",
    .neededScores = {5, 10, 15, 20},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 5,
    .MaxMaxTournamentScore = 40,
};

// --- the world (units; up is +y) -----------------------------------------------------------

constexpr float kCameraSize = 6.4f;    // half the visible height
// The view first reaches from 4.2 - 6.4 = -2.2 up to 10.6, so the height of -2 where the ball
// bounces by itself is just inside it.
constexpr float kCameraStartY = 4.2f;  // the first ring clear of the session's strip
constexpr float kBallDiameter = 0.44f;
// One unit above the bounce height, so the ball falls a little before it is first sent up.
constexpr Vec3 kBallStart{0, -1, 0};
// The first stretch: two free stars above the ball teach the tap; the first changer stands
// _distance above its end.
constexpr float kStartPartHeight = 2.8f;
// Heights within the start part. With that part at the origin and the ball at -1, the stars are
// 1.7 and 2.9 above the ball, and both lie below the part's end at 2.8.
constexpr float kFreeStarHeights[] = {0.7f, 1.9f};

constexpr Color kSkyTop = Color::Hex(0x1B1150), kSkyBottom = Color::Hex(0x0B0726);

// Called once for the scene; the one object it makes is then shared, so a colour changed here
// changes everywhere it is used.
std::shared_ptr<const GameDataSO> Colors() {
  auto data = std::make_shared<GameDataSO>();
  data->color1 = palette::PlayYellow;
  data->color2 = palette::PlayRed;
  data->color3 = palette::PlaySky;
  data->color4 = palette::PlayViolet;
  return data;
}

// --- building blocks -----------------------------------------------------------------------

// A burst of `count` sparks for an effect template.
Template Burst(const std::string& name, int count, Color color, Color alt) {
  // The maker runs at each use, long after Burst has returned, so it holds copies of the name, the
  // count and the colours and not references.
  return {name, [=](GameObject* parent) -> GameObject& {
            auto& o = GameObject::Create(name, parent);
            auto& fx = o.AddComponent<ParticleSystem>();
            fx.MakeOneShotBurst(count, 0.5f, ParticleSystem::Shape::Circle);
            fx.startSpeed = {1.5f, 4.5f};
            fx.startLifetime = {0.35f, 0.8f};
            fx.startSize = {0.08f, 0.2f};
            fx.endSize = 0.2f;
            fx.startColor = color;
            fx.startColorAlt = alt;
            fx.picture = art::Circle(32);
            // One step above the ball, so the sparks are drawn over it.
            fx.sortingOrder = content::kBall + 1;
            return o;
          }};
}

// The camera's size is half the visible height, so everything that has to fill the view uses twice
// that value.
CameraFollow& BuildCamera() {
  auto& o = GameObject::Create("CameraFollow");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0, kCameraStartY, -10});
  auto& camera = o.AddComponent<Camera>();
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = kSkyBottom;
  // The sky travels with the camera.
  auto& sky = GameObject::Create("Sky", &o);
  // Ten units in front of a camera at z -10, which puts the sky at z 0.
  sky.transform().SetLocalPosition({0, 0, 10});
  auto& gradient = sky.AddComponent<SpriteRenderer>();
  gradient.sprite = art::VerticalGradient(kSkyTop, kSkyBottom);
  // Exactly as high as the view, 12.8 units. The width of 40 covers windows up to 40 / 12.8, about
  // 3.1 times as wide as high; beyond that the background colour shows, which is the same as the
  // gradient's lower one.
  gradient.size = {40, 2 * kCameraSize};
  // Far below the default order of 0, so that the sky stays behind the game.
  gradient.sortingOrder = -100;
  return o.AddComponent<CameraFollow>();
}

// The sprite and the body are added before Player, whose Awake looks both up on this object. The
// data and the death effect are fields and must be set before Start, which picks and paints the
// first colour.
Player& BuildBall(std::shared_ptr<const GameDataSO> data) {
  auto& ball = GameObject::Create("Player");
  ball.SetTag("Player");
  ball.transform().SetPosition(kBallStart);
  auto& sprite = ball.AddComponent<SpriteRenderer>();
  sprite.sprite = art::Circle(64);
  sprite.size = {kBallDiameter, kBallDiameter};
  sprite.sortingOrder = content::kBall;
  auto& body = ball.AddComponent<Rigidbody2D>();
  body.SetFreezeRotation(true);
  // Half the drawn diameter, 0.22, so the ball touches exactly where its picture does.
  ball.AddComponent<CircleCollider2D>().SetRadius(kBallDiameter / 2);
  auto& player = ball.AddComponent<Player>();
  player._gameData = data;
  player._deathVFX = Burst("DeathVFX", 40, Color::White(), palette::PlayYellow);
  // Sits on the ball's own object and so goes inactive with it when Player::Die switches that off.
  auto& input = ball.AddComponent<PlayerInput>();
  // The handler holds a checked reference, so a tap after the ball is destroyed does nothing.
  input.OnPlayerJump.Add([ref = Ref<Player>(player)] {
    if (ref) ref->Jump();
  });
  return player;
}

// An ordinary LevelPart made by hand instead of from a template. It therefore also clears itself
// away: with its end at 2.8, it goes once the ball is above 12.8.
LevelPart& BuildStartPart(const Template& starFx) {
  auto& o = GameObject::Create("levelPartStart");
  for (float y : kFreeStarHeights) content::MakeStar(o, {0, y}, starFx);
  auto& end = GameObject::Create("_endPoint", &o);
  end.transform().SetLocalPosition({0, kStartPartHeight, 0});
  auto& part = o.AddComponent<LevelPart>();
  // GetEndPoint reads this marker, and the generator takes it as the first value of
  // lastEndPosition. Without it the first changer would be placed from the part's origin, among
  // the free stars.
  part._endPoint = end.transform();
  return part;
}

void BuildSound() {
  Audio& audio = Engine::Current().Get<Audio>();
  // The music goes to the shared builder, while the sounds of this game's own events are set as
  // fields afterwards.
  auto& sound = templates::BuildSoundPlayer<SoundManager>("SoundManager", audio.Clip("music"));
  sound._clickClip = audio.Clip("click");
  sound._jumpClip = audio.Clip("pop");
  sound._starClip = audio.Clip("coin");
  sound._changeColorClip = audio.Clip("whoosh");
  sound._deathClip = audio.Clip("hit");
}

// --- menus (design units) ------------------------------------------------------------------

constexpr float kBarHeight = 130;
// Used for both the timer and the bar, which have to agree on the length of the countdown.
constexpr float kReviveSeconds = 5;
constexpr float kEndBarBottom = kBannerHeight + 4;
// Stacks a second bar over the end screen's. That one runs from 4 to 134 above the banner and this
// one starts at 144, so the two can be seen together with 10 units between them.
constexpr float kOfferBarBottom = kEndBarBottom + kBarHeight + 10;

// Every menu hides through its animation: its canvas goes off once the hide has waited (a frame
// at least), when the menu that replaces it is the current one, so a menu opened again in the
// meantime stays.
template <class T>
T& DaruzMenu(MenuManager& manager, const std::string& name, MenuType type, bool modal) {
  // The menu becomes a child of the manager's object, so the manager has to exist before any menu
  // is made.
  T& menu = MenuObject<T>(manager.gameObject(), name, modal);
  menu._type = type;
  menu._useAnimation = true;
  // Copy::kLookup is SetInScene: the menu is given its manager here and does not look for one.
  menu._menuManager = manager;
  return menu;
}

void BuildMainMenu(MenuManager& manager, const core::SessionFrame& frame) {
  auto& menu = DaruzMenu<MainMenu>(manager, "MainMenu", MenuType::Main, false);
  // A full circle stands for on and a ring for off; both switches share the two pictures. All four
  // must be set before Start, or the icons are left as they are.
  menu._musicTrue = art::Circle(64);
  menu._musicFalse = art::Ring(64, 8);
  menu._sfxTrue = menu._musicTrue;
  menu._sfxFalse = menu._musicFalse;
  auto& row = Node(menu.gameObject(), "Buttons",
                   {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kStripHeight - 30}, {860, 140}});
  // Each row of the table points at the menu field that is to receive its button, so the loop
  // below can both build and connect it. A new button needs a row here and a place in the row's
  // width.
  struct Item {
    const char* name;
    const char* caption;
    Color color;
    Ref<Button>* field;
  };
  const Item items[] = {
      {"_creditButton", "i", palette::Secondary, &menu._creditButton},
      {"_rateButton", "\u2605", palette::Gold, &menu._rateButton},
      {"_musicButton", "\u266B", palette::Secondary, &menu._musicButton},
      {"_sfxButton", "\u266A", palette::Secondary, &menu._sfxButton},
      {"_settingsButton", "\u2699", palette::Secondary, &menu._settingsButton},
  };
  // The centres are at -360, -180, 0, 180 and 360. Buttons 140 wide leave gaps of 40, and the
  // outer edges at -430 and 430 fill the 860 of the row exactly.
  float x = -360;
  for (const Item& item : items) {
    *item.field = TextButton(row, item.name, At({0.5f, 0.5f}, {x, 0}, {140, 140}), item.caption,
                             item.color, 64);
    x += 180;
  }
  auto& hint =
      Label(menu.gameObject(), "Tutorial", At({0.5f, 0}, {0, kBannerHeight + 250}, {900, 90}),
            "Tap to jump \u2022 pass your colour", 54, palette::TextLight, true);
  templates::ShowAfterPlay(frame, hint.gameObject());
}

void BuildGameplayMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<GameplayMenu>(manager, "GameplayMenu", MenuType::Gameplay, false);
  auto& star = Icon(menu.gameObject(), "StarIcon", At({0, 1}, {60, -kStripHeight - 50}, {90, 90}),
                    art::StarIcon());
  // PlayerInput ignores presses over a widget, so the icon must not count as one: a tap on it
  // should still make the ball jump.
  star.raycastTarget = false;
  menu._scoreText = Label(menu.gameObject(), "GameplayMenu._scoreText",
                          At({0, 1}, {170, -kStripHeight - 45}, {240, 110}), "0", 84,
                          palette::TextLight, true, TextAnchor::MiddleLeft);
  // The button is made although it is hidden below, so the menu's field still refers to a real
  // one.
  menu._pauseButton =
      TextButton(menu.gameObject(), "_pauseButton",
                 At({1, 1}, {-40, -kStripHeight - 30}, {120, 120}), "II", palette::Secondary, 50);
  // The strip's pause is the scene's one pause.
  menu._pauseButton->gameObject().SetActive(false);
}

void BuildEndScreenMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<EndScreenMenu>(manager, "EndScreenMenu", MenuType::EndScreen, false);
  // The score is placed from the bar's left end and the best score from its right, so each pair
  // keeps its distance from its own end whatever the width.
  GameObject& bar = MenuBar(menu.gameObject(), kEndBarBottom, kBarHeight);
  Label(bar, "ScoreCaption", At({0, 0.5f}, {150, 0}, {220, 60}), "Score", 40,
        palette::TextLightMuted, true);
  menu._scoreText = Label(bar, "EndScreenMenu._scoreText", At({0, 0.5f}, {340, 0}, {160, 90}), "0",
                          70, palette::TextLight, true);
  Label(bar, "BestCaption", At({1, 0.5f}, {-340, 0}, {220, 60}), "Best", 40,
        palette::TextLightMuted, true);
  menu._bestScoreText = Label(bar, "_bestScoreText", At({1, 0.5f}, {-150, 0}, {160, 90}), "0", 70,
                              palette::Gold, true);
}

void BuildReviveMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<ReviveMenu>(manager, "ReviveMenu", MenuType::Revive, false);
  // Put on the menu's own object, because ReviveMenu::Awake looks for the timer there.
  menu.gameObject().AddComponent<templates::Timer>()._duration = kReviveSeconds;
  const auto bar = templates::MakeReviveBar(menu.gameObject(), kOfferBarBottom, kReviveSeconds);
  // The menu's timer callbacks write to these two; if either is missing, that part of the
  // countdown is just not shown.
  menu._timerFill = bar.fill;
  menu._timerText = bar.timer;
  menu._continueButton = bar.continueButton;
  menu._skipButton = bar.skipButton;
}

void BuildGameoverMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<GameoverMenu>(manager, "GameoverMenu", MenuType::GameOver, false);
  // Has the same bottom edge as the revive bar, whose place it takes when ReviveMenu switches to
  // this menu.
  GameObject& bar = MenuBar(menu.gameObject(), kOfferBarBottom, kBarHeight);
  Label(bar, "Title", At({0, 0.5f}, {260, 0}, {460, 90}), "Game over", 54, palette::TextLight,
        true);
  menu._restartButton = TextButton(bar, "_restartButton", At({1, 0.5f}, {-30, 0}, {360, 104}),
                                   "\u21BB  Restart", palette::Action, 48);
}

void BuildPauseMenu(MenuManager& manager) {
  // Modal, unlike the menus that leave the world in view: it is a card over the paused game.
  auto& menu = DaruzMenu<PauseMenu>(manager, "PauseMenu", MenuType::Pause, true);
  GameObject& card = MenuCard(menu.gameObject(), 640);
  Label(card, "Title", At({0.5f, 1}, {0, -110}, {800, 110}), "Paused", 80, palette::TextDark, true);
  menu._resumeButton = TextButton(card, "_resumeButton", At({0.5f, 0.5f}, {0, 50}, {560, 140}),
                                  "\u25B6  Resume", palette::Action, 56);
  // The prefix keeps this name apart from the game-over bar's own _restartButton.
  menu._restartButton =
      TextButton(card, "PauseMenu._restartButton", At({0.5f, 0}, {0, 110}, {560, 130}),
                 "\u21BB  Restart", palette::Secondary, 50);
}

void BuildCreditMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<CreditMenu>(manager, "CreditMenu", MenuType::Credit, true);
  menu._data = {"Credits", "Game and code: the Game Hub team",
                "Questions or ideas? hello@gamehub.example",
                "Sounds and music: made in code by the Game Hub synthesiser"};
  // The card comes with its labels and its button already made; the lines below only connect them
  // to the menu's fields.
  const auto card = templates::MakeCreditCard(menu.gameObject(), "CreditMenu._backButton");
  menu._titleText = card.title;
  menu._devText = card.dev;
  menu._sfxText = card.sfx;
  menu._contactText = card.contact;
  menu._backButton = card.back;
}

void BuildSettingsMenu(MenuManager& manager) {
  auto& menu = DaruzMenu<SettingsMenu>(manager, "SettingsMenu", MenuType::Setting, true);
  menu._policyData = {"https://gamehub.example/privacy/daruz-ivozoz"};
  GameObject& card = MenuCard(menu.gameObject(), 800);
  Label(card, "Title", At({0.5f, 1}, {0, -90}, {800, 100}), "Settings", 76, palette::TextDark,
        true);
  // The two upper buttons are placed from the card's top, 160 apart and 130 high, which leaves 30
  // between them. Back is placed from the bottom, so a change of the card's height moves only the
  // space in between.
  menu._policyButton = TextButton(card, "_policyButton", At({0.5f, 1}, {0, -260}, {640, 130}),
                                  "Privacy policy", palette::Secondary, 50);
  menu._adsButton = TextButton(card, "_adsButton", At({0.5f, 1}, {0, -420}, {640, 130}),
                               "Ad choices", palette::Secondary, 50);
  menu._backButton = TextButton(card, "SettingsMenu._backButton",
                                At({0.5f, 0}, {0, 100}, {500, 140}), "Back", palette::Action, 56);
}

void BuildExitMenu(MenuManager& manager) {
  // This is the menu that Copy::Back asks for when the back key is pressed in the main menu.
  auto& menu = DaruzMenu<ExitMenu>(manager, "ExitMenu", MenuType::Exit, true);
  const auto card = templates::MakeExitCard(menu.gameObject());
  menu._yesButton = card.yes;
  menu._noButton = card.no;
}

void BuildLoadingMenu(MenuManager& manager) {
  // Uses the plain Menu class, as this one has no buttons or behaviour of its own.
  templates::LoadingLabel(
      DaruzMenu<Menu>(manager, "LoadingMenu", MenuType::Loading, true).gameObject());
}

MenuManager& BuildMenus(const core::SessionFrame& frame) {
  // Over the session's start screen and strip; the session's cards (result, pause, the leave
  // question) go over these menus while they are up, and nothing of the game takes a tap then.
  auto& root = GameObject::CreateUI("MenuManager");
  root.AddComponent<Canvas>().sortingOrder = 1;
  auto& manager = root.AddComponent<MenuManager>();
  root.AddComponent<MenuInput>();
  // Ten builders cover every MenuType except None, one menu each. A type added to the enum needs a
  // builder here as well as a name in Copy::Name.
  BuildMainMenu(manager, frame);
  BuildGameplayMenu(manager);
  BuildCreditMenu(manager);
  BuildEndScreenMenu(manager);
  BuildGameoverMenu(manager);
  BuildReviveMenu(manager);
  BuildPauseMenu(manager);
  BuildExitMenu(manager);
  BuildSettingsMenu(manager);
  BuildLoadingMenu(manager);
  return manager;
}

}  // namespace

// Everything is made in one call, in an order where each object exists before another refers to
// it: the colours before the ball, the ball before the camera's target, the effects before the
// levels that use them.
void BuildDaruzIvozozScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a session frame there is nothing to play in, so the scene is left without a world.
  if (!frame) return;
  // The world is drawn by the camera under the session's canvas.
  if (GameObject* backdrop = frame->playArea->parent()->FindChild("Backdrop"))
    backdrop->SetActive(false);

  const auto colors = Colors();
  CameraFollow& camera = BuildCamera();
  Player& player = BuildBall(colors);
  camera._player = player;

  const Template starFx = Burst("StarVFX", 18, palette::Star, Color::White());
  const Template changerFx = Burst("ColorChangerVFX", 24, palette::PlaySky, palette::PlayYellow);
  auto& generator = GameObject::Create("LevelGenerator").AddComponent<LevelGenerator>();
  // The levels are built once and held by a shared pointer to constant data; the generator copies
  // the part list it needs and shuffles only its copy.
  generator._levelData = std::make_shared<LevelDataSO>(content::Levels(colors, starFx));
  // LevelGenerator::Start reads this and the level data, so both have to be set before it runs.
  generator.levelPartStart = BuildStartPart(starFx);
  generator.player = player;
  generator._gameData = colors;
  // The number is how many colours the changer has. The generator chooses between the two by the
  // isFourColor of the part that comes next, so the changer always suits the stretch above it.
  generator._3colorChanger = content::ColorChangerTemplate(colors, 3, changerFx);
  generator._4colorChanger = content::ColorChangerTemplate(colors, 4, changerFx);

  auto& managerObject = GameObject::Create("GameManager");
  managerObject.SetTag("GameController");
  auto& game = managerObject.AddComponent<GameManager>();
  // The game manager gets the ball and the camera directly, while the menus find the manager
  // itself by its type.
  game._player = player;
  game._cameraFollow = camera;

  BuildSound();
  // The returned manager is not kept, as the revive and pause menus look it up by type when they
  // need it.
  BuildMenus(*frame);
}

// Hands over the builder itself and not a finished scene, so nothing is made at this point.
void RegisterDaruzIvozozScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Daruz Ivozoz", BuildDaruzIvozozScene);
}

}  // namespace games::daruzivozoz
