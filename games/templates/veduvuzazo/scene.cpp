/*
 * Builds the game's objects in code and wires them together. BuildVeduvuZazoScene runs the helpers
 * in dependency order: the ball comes first because the camera, the generator and the ground need
 * its transform, and the GameManager comes before the ground because the ground's edge reports
 * game over to it. The sky, the wall and the ground's edge hang under the camera and travel with
 * it. Objects are linked by setting public fields, and the event callbacks hold Refs which they
 * check before use.
 */
#include "games/templates/veduvuzazo/scene.h"

#include <memory>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/templates/menu_builder.h"
#include "games/templates/timer.h"
#include "games/templates/veduvuzazo/camera_follow.h"
#include "games/templates/veduvuzazo/credit_menu.h"
#include "games/templates/veduvuzazo/exit_menu.h"
#include "games/templates/veduvuzazo/game_manager.h"
#include "games/templates/veduvuzazo/gameover_menu.h"
#include "games/templates/veduvuzazo/gameplay_menu.h"
#include "games/templates/veduvuzazo/ground_loop.h"
#include "games/templates/veduvuzazo/hoops.h"
#include "games/templates/veduvuzazo/main_menu.h"
#include "games/templates/veduvuzazo/platform.h"
#include "games/templates/veduvuzazo/player_behaviour.h"
#include "games/templates/veduvuzazo/player_fx.h"
#include "games/templates/veduvuzazo/player_input.h"
#include "games/templates/veduvuzazo/player_light.h"
#include "games/templates/veduvuzazo/player_movement.h"
#include "games/templates/veduvuzazo/revive_menu.h"
#include "games/templates/veduvuzazo/rim_generator.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "games/templates/veduvuzazo/score_popup_ui.h"
#include "games/templates/veduvuzazo/settings_menu.h"
#include "games/templates/veduvuzazo/sound_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_group.h"

using namespace platform;
using namespace platform::ui;

namespace games::veduvuzazo {

using templates::kBannerHeight;
using templates::kStripHeight;
using templates::MenuBar;
using templates::MenuCard;

namespace {

// --- the session ---------------------------------------------------------------------------

// A point a goal, more for swishes in a row; tournaments ask for 8 to 60 points.
const core::SessionLayout kSession{
    .gameName = "VeduvuZazo",
    .title = "Veduvu Zazo",
    .neededScores = {6, 12, 20, 30},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 8,
    .MaxMaxTournamentScore = 60,
};

// --- the world (units; forward is +x, up is +y) --------------------------------------------

constexpr float kCameraSize = 6;
// The z of -10 is why the camera's children get a local z of 10, which brings them back to world z
// 0.
constexpr Vec3 kCameraStart{2, 0.5f, -10};  // the ball flies in the left third of the view
constexpr float kBallDiameter = 0.56f;
// 1.4 times 9.81 makes a fall of about 13.7 units per second squared.
constexpr float kBallGravity = 1.4f;  // times 9.81 down
constexpr float kJumpSpeed = 6.2f, kForwardSpeed = 2.6f;
constexpr Vec2 kFirstHoop{3, -1};  // before the generator's extra offset
// A world height. At the start the view's lower edge is at 0.5 - 6 = -5.5, so 1.1 units of ground
// show.
constexpr float kGroundTop = -4.4f;
constexpr float kGroundWidth = 30;  // each of the three pieces
// Local to the camera: with the camera at x 2 the wall starts at x -3.5, and its box, 1 wide,
// covers -4 to -3.
constexpr float kWallX = -5.5f;     // behind the camera's left edge

constexpr Color kSkyTop = Color::Hex(0x3B2A8C), kSkyBottom = Color::Hex(0xFF9E7A);
constexpr Color kGround = Color::Hex(0x2A1B6E), kGroundEdge = Color::Hex(0x7CE38B);

// --- building blocks -----------------------------------------------------------------------

SpriteRenderer& Sprite(GameObject& o, PictureRef picture, Vec2 size, Color color, int order) {
  auto& s = o.AddComponent<SpriteRenderer>();
  s.sprite = std::move(picture);
  s.size = size;
  s.color = color;
  s.sortingOrder = order;
  return s;
}

// Makes the camera with everything that must keep pace with it. The returned component also gives
// the caller a way to the "Ground" child, which BuildGround needs.
CameraFollow& BuildCamera(Transform& ball) {
  auto& o = GameObject::Create("CameraFollow");
  o.SetTag("MainCamera");
  o.transform().SetPosition(kCameraStart);
  auto& camera = o.AddComponent<Camera>();
  camera.orthographicSize = kCameraSize;
  // The same colour as the gradient's lower end, so no seam shows if the view reaches past the sky
  // picture.
  camera.backgroundColor = kSkyBottom;
  auto& sky = GameObject::Create("Sky", &o);
  sky.transform().SetLocalPosition({0, 0, 10});
  // orthographicSize is half the view's height, so twice kCameraSize, 12 units, fills the view
  // from top to bottom.
  Sprite(sky, art::VerticalGradient(kSkyTop, kSkyBottom), {60, 2 * kCameraSize}, Color::White(),
         -100);
  // Hoops left behind unscored reach the wall and end the game.
  auto& wall = GameObject::Create("Wall", &o);
  // RimTrigger knows the wall by this tag alone; without it a missed hoop would not end the game.
  wall.SetTag("Wall");
  wall.transform().SetLocalPosition({kWallX, 0, 10});
  // A kinematic body is not pulled by gravity, so the wall keeps its place beside the camera.
  wall.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& box = wall.AddComponent<BoxCollider2D>();
  box.SetSize({1, 40});
  // As a trigger the wall reports contacts without pushing hoops or ball about.
  box.SetTrigger(true);
  // The ground's edge travels with the camera; its pictures loop (GroundLoop).
  auto& ground = GameObject::Create("Ground", &o);
  // The half unit lowers the box's centre so that its top is the ground line: local y is -4.4 -
  // 0.5 - 0.5 = -5.4, world y is 0.5 - 5.4 = -4.9, and the top of the box, 1 high, is at -4.4.
  ground.transform().SetLocalPosition({0, kGroundTop - 0.5f - kCameraStart.y, 10});
  ground.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  // Unlike the wall this box is not made a trigger.
  ground.AddComponent<BoxCollider2D>().SetSize({60, 1});
  auto& follow = o.AddComponent<CameraFollow>();
  follow._target = ball;
  return follow;
}

// Makes one streak effect under the ball. It is left inactive, since ScoreController asks PlayerFX
// to switch the effects on and off as the swish multiple changes.
GameObject& Effect(GameObject& ball, const std::string& name, Color color, float rate) {
  auto& o = GameObject::Create(name, &ball);
  auto& fx = o.AddComponent<ParticleSystem>();
  fx.rateOverTime = rate;
  // Seconds. At a rate of 40 about 12 to 20 particles live at once; at 70, about 21 to 35.
  fx.startLifetime = {0.3f, 0.5f};
  fx.startSpeed = {0, 0.4f};
  fx.startSize = {0.35f, 0.5f};
  fx.endSize = 0.1f;
  fx.startColor = color;
  fx.startColorAlt = palette::Gold;
  fx.picture = art::Circle(32);
  // Between the ball and its glow: the glow is at kBall - 2, the streaks one above it, the ball on
  // top.
  fx.sortingOrder = hoops::kBall - 1;
  o.SetActive(false);
  return o;
}

// Makes the ball with its picture, body and behaviours. PlayerFX goes out through fxOut because
// the scene has to hand it to ScoreController later.
PlayerBehaviour& BuildBall(PlayerFX*& fxOut) {
  auto& ball = GameObject::Create("Player");
  // RimTrigger compares this tag to tell the ball from other contacts, so goals depend on it.
  ball.SetTag("Player");
  Sprite(ball, art::Circle(64), {kBallDiameter, kBallDiameter}, palette::Ticket, hoops::kBall);
  auto& seam = GameObject::Create("Seam", &ball);
  Sprite(seam, art::Ring(64, 6), {kBallDiameter, kBallDiameter}, palette::TicketDark, hoops::kBall);
  auto& light = GameObject::Create("PlayerLight", &ball);
  light.AddComponent<PlayerLight>();
  Sprite(light, art::Glow(64), {1.4f, 1.4f}, Color::Hex(0xFFE8A3, 0.35f), hoops::kBall - 2);
  auto& body = ball.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);  // hangs still until the first tap
  // Has no effect while the body is kinematic; it counts once the body is made dynamic.
  body.SetGravityScale(kBallGravity);
  auto& collider = ball.AddComponent<CircleCollider2D>();
  // Half the picture's size, 0.28, so contacts happen where the ball is seen to touch.
  collider.SetRadius(kBallDiameter / 2);
  collider.SetBounciness(0.3f);
  auto& movement = ball.AddComponent<PlayerMovement>();
  movement._jumpForce = kJumpSpeed;
  movement._forwardForce = kForwardSpeed;
  auto& player = ball.AddComponent<PlayerBehaviour>();
  // The event may outlive the player, so the callback keeps a Ref and does nothing once the player
  // is gone.
  ball.AddComponent<PlayerInput>().OnJump.Add([ref = Ref<PlayerBehaviour>(player)] {
    if (ref) ref->HandleOnJump();
  });
  auto& fx = ball.AddComponent<PlayerFX>();
  // The order is a contract with ScoreController: index 0 is lit at a multiple of 3, index 1 at 4.
  fx._vfx = {Effect(ball, "StreakFire", palette::Ticket, 40),
             Effect(ball, "StreakBlaze", palette::Heart, 70)};
  fxOut = &fx;
  return player;
}

// Separates the ground's looks from its contact: the three pieces are pictures only, while the
// edge under the camera carries the collider and, through Platform, the game-over event.
void BuildGround(Transform& ball, GameObject& edge, GameManager& game) {
  auto& loop = GameObject::Create("GroundLoop").AddComponent<GroundLoop>();
  loop._player = ball;
  for (int i = 0; i < 3; ++i) {
    auto& piece = GameObject::Create("GroundPiece", &loop.gameObject());
    // The picture is 4 high, so a centre 2 below kGroundTop, at -6.4, puts its top on the
    // collider's top at -4.4. The pieces all start at x 0; nothing here spreads them out.
    piece.transform().SetPosition({0, kGroundTop - 2, 0});
    loop._renderers.emplace_back(Sprite(piece, art::VerticalGradient(kGroundEdge, kGround, 64),
                                        {kGroundWidth, 4}, Color::White(), 1));
  }
  edge.AddComponent<Platform>().OnGameOver.Add([ref = Ref<GameManager>(game)] {
    if (ref) ref->GameEnd();
  });
}

// Makes a hidden label for goals. The label gets its place before scorePopupUI is added, because
// that component's Awake records the anchored position as the resting place.
scorePopupUI& Popup(GameObject& area, const std::string& name, float y, const std::string& text,
                    Color color, bool label) {
  auto& text_ = Label(area, name, At({0.5f, 1}, {0, y}, {600, 130}), text, 96, color, true);
  auto& popup = text_.gameObject().AddComponent<scorePopupUI>();
  // scorePopupUI fades through this group, and its OnEnable does nothing while the group is unset.
  popup._cg = text_.gameObject().AddComponent<CanvasGroup>();
  // Without _popupText, SetEnable leaves the text alone. That is how the swish pop-up keeps its
  // word although it is called with 0.
  if (label) popup._popupText = text_;
  // Must start inactive: the animation runs from OnEnable, so SetActive(true) on an object that is
  // already active would not play it.
  text_.gameObject().SetActive(false);
  return popup;
}

// Supplies the music and the four clips that SoundController::GetClip chooses from.
void BuildSound() {
  Audio& audio = Engine::Current().Get<Audio>();
  auto& sound =
      templates::BuildSoundPlayer<SoundController>("SoundController", audio.Clip("music"));
  sound._jump = audio.Clip("pop");
  sound._normalScore = audio.Clip("coin");
  sound._swishScore = audio.Clip("success");
  sound._gameover = audio.Clip("hit");  // the session's result screen sounds its own fanfare
}

// --- menus (design units) ------------------------------------------------------------------

constexpr float kBarHeight = 130;
// Given to both the Timer and the bar, so the time that runs and the time shown start equal.
constexpr float kReviveSeconds = 5;

// A menu listed in the manager's _menus; its show stops a pending hide, and its elements cancel
// their running tweens before a new one.
template <class T>
T& VeduvuMenu(MenuManager& manager, const std::string& name, MenuType type, bool modal) {
  T& menu = templates::MenuObject<T>(manager.gameObject(), name, modal);
  menu._type = type;
  menu._useAnimation = true;
  // Relies on MenuObject having attached a MenuAnimation. The template keyword is needed because
  // the type of menu depends on T.
  menu.template GetComponent<templates::MenuAnimation>()->hideAlways = true;
  manager._menus.emplace_back(menu);
  return menu;
}
// Sets the copy's element flags on every element of a menu's animation.
void VeduvuElements(Menu& menu) {
  // Reaches only the elements listed at the time of the call, so the builders that use it call it
  // last.
  for (const auto& element : menu.GetComponent<templates::MenuAnimation>()->_objectToAnimate) {
    element->cancelBeforeTween = true;
    element->reuseOwnGroup = true;
  }
}

void BuildMainMenu(MenuManager& manager, const core::SessionFrame& frame) {
  auto& menu = VeduvuMenu<MainMenu>(manager, "MainMenu", MenuType::Main, false);
  // 470 units hold three buttons of 140 and leave 50 for the two gaps.
  auto& row = Node(menu.gameObject(), "Buttons",
                   {{1, 1}, {1, 1}, {1, 1}, {-30, -kStripHeight - 30}, {470, 140}});
  menu._creditButton = TextButton(row, "_creditButton", At({0, 0.5f}, {0, 0}, {140, 140}), "i",
                                  palette::Secondary, 64);
  menu._rateButton = TextButton(row, "_rateButton", At({0.5f, 0.5f}, {0, 0}, {140, 140}), "\u2605",
                                palette::Gold, 64);
  menu._settingsButton = TextButton(row, "_settingsButton", At({1, 0.5f}, {0, 0}, {140, 140}),
                                    "\u2699", palette::Secondary, 64);
  menu._title =
      Label(menu.gameObject(), "_title", At({0.5f, 0}, {0, kBannerHeight + 240}, {900, 130}),
            "Veduvu Zazo", 96, palette::TextLight, true)
          .gameObject();
  // Dereferences _title, so the label above has to be made first.
  templates::ShowAfterPlay(frame, *menu._title);
  Label(menu.gameObject(), "Tutorial", At({0.5f, 0}, {0, kBannerHeight + 120}, {900, 80}),
        "Tap to fly \u2022 drop through the hoops", 48, palette::TextLight, true);
}

void BuildGameplayMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<GameplayMenu>(manager, "GameplayMenu", MenuType::Gameplay, false);
  // The object name carries the menu's name because ReviveMenu and GameoverMenu have a _scoreText
  // too.
  menu._scoreText = Label(menu.gameObject(), "GameplayMenu._scoreText",
                          At({0.5f, 1}, {0, -kStripHeight - 70}, {400, 130}), "0", 110,
                          palette::TextLight.WithAlpha(0.9f), true);
}

void BuildReviveMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<ReviveMenu>(manager, "ReviveMenu", MenuType::Revive, false);
  menu.gameObject().AddComponent<templates::Timer>()._duration = kReviveSeconds;
  // The shared helper makes the widgets; the lines below only hand them to the menu's fields.
  const auto bar = templates::MakeReviveBar(menu.gameObject(), kBannerHeight + 4, kReviveSeconds);
  menu._timerFill = bar.fill;
  menu._timerText = bar.timer;
  menu._continueButton = bar.continueButton;
  menu._skipButton = bar.skipButton;
  // The score sits between the countdown and continue.
  menu._scoreText = Label(*bar.bar, "ReviveMenu._scoreText", At({0, 0.5f}, {215, 0}, {130, 100}),
                          "0", 64, palette::Gold, true);
  VeduvuElements(menu);
}

void BuildGameoverMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<GameoverMenu>(manager, "GameoverMenu", MenuType::GameOver, false);
  GameObject& bar = MenuBar(menu.gameObject(), kBannerHeight + 4, kBarHeight);
  menu._scoreText = Label(bar, "GameoverMenu._scoreText", At({0, 0.5f}, {60, 26}, {380, 56}),
                          "Last : 0", 42, palette::TextLight, true);
  menu._bestScoreText = Label(bar, "_bestScoreText", At({0, 0.5f}, {60, -28}, {380, 56}),
                              "Best : 0", 42, palette::Gold, true);
  menu._restartButton = TextButton(bar, "_restartButton", At({1, 0.5f}, {-230, 0}, {260, 104}),
                                   "\u21BB", palette::Action, 60);
  menu._homeButton = TextButton(bar, "_homeButton", At({1, 0.5f}, {-30, 0}, {170, 104}), "\u2302",
                                palette::Secondary, 60);
  VeduvuElements(menu);
}

void BuildCreditMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<CreditMenu>(manager, "CreditMenu", MenuType::Credit, true);
  // The strings are matched to the data type's fields by position, so their order must follow the
  // declaration.
  menu._data = {"Credits", "Game and code: the Game Hub team",
                "Questions or ideas? hello@gamehub.example",
                "Sounds and music: made in code by the Game Hub synthesiser"};
  const auto card = templates::MakeCreditCard(menu.gameObject(), "CreditMenu._backButton");
  menu._titleText = card.title;
  menu._devText = card.dev;
  menu._sfxText = card.sfx;
  menu._contactText = card.contact;
  menu._backButton = card.back;
  VeduvuElements(menu);
}

void BuildSettingsMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<SettingsMenu>(manager, "SettingsMenu", MenuType::Setting, true);
  menu._data = {"https://gamehub.example/privacy/veduvu-zazo"};
  menu._iconTrue = art::Circle(64);
  menu._iconFalse = art::Ring(64, 8);
  GameObject& card = MenuCard(menu.gameObject(), 1100);
  Label(card, "Title", At({0.5f, 1}, {0, -90}, {800, 100}), "Settings", 76, palette::TextDark,
        true);
  // One row of the switch table. button and icon point at the menu's own fields, which lets one
  // loop both build the widgets and store them.
  struct Toggle {
    const char* caption;
    float y;
    Ref<Button>* button;
    Ref<Image>* icon;
    const char* buttonName;
    const char* iconName;
  };
  // The rows are 160 apart and the buttons 130 high, which leaves 30 between them. A further
  // switch needs room above the pair of buttons at -600.
  const Toggle toggles[] = {
      {"Music", -260, &menu._musicButton, &menu._MusicImage, "_musicButton", "_MusicImage"},
      {"Sound effects", -420, &menu._sfxButton, &menu._sfxImage, "_sfxButton", "_sfxImage"}};
  for (const Toggle& t : toggles) {
    // The button's own text stays empty, because the caption is a separate left-aligned label that
    // leaves room for the icon on the right.
    auto& button =
        TextButton(card, t.buttonName, At({0.5f, 1}, {0, t.y}, {760, 130}), "", palette::CardAlt);
    Label(button.gameObject(), "Caption", At({0, 0.5f}, {50, 0}, {520, 100}), t.caption, 52,
          palette::TextDark, true, TextAnchor::MiddleLeft);
    // Starts with the "true" icon, in step with _musicState and _sfxState, which both start true.
    auto& icon =
        Icon(button.gameObject(), t.iconName, At({1, 0.5f}, {-80, 0}, {70, 70}), menu._iconTrue);
    icon.SetColor(palette::Action);
    *t.button = button;
    *t.icon = icon;
  }
  // Two buttons 370 wide, centred at -195 and 195, leave a gap of 20 and together span 760, the
  // width of the switches above.
  menu._privacyButton = TextButton(card, "_privacyButton", At({0.5f, 1}, {-195, -600}, {370, 120}),
                                   "Privacy", palette::Secondary, 48);
  menu._adsButton = TextButton(card, "_adsButton", At({0.5f, 1}, {195, -600}, {370, 120}),
                               "Ad choices", palette::Secondary, 48);
  menu._backButton = TextButton(card, "SettingsMenu._backButton",
                                At({0.5f, 0}, {0, 110}, {500, 140}), "Back", palette::Action, 56);
  VeduvuElements(menu);
}

void BuildExitMenu(MenuManager& manager) {
  auto& menu = VeduvuMenu<ExitMenu>(manager, "ExitMenu", MenuType::Exit, true);
  const auto card = templates::MakeExitCard(menu.gameObject());
  menu._yesButton = card.yes;
  menu._noButton = card.no;
  VeduvuElements(menu);
}

void BuildLoadingMenu(MenuManager& manager) {
  // The base Menu is enough here, as nothing but a label is shown.
  templates::LoadingLabel(
      VeduvuMenu<Menu>(manager, "LoadingMenu", MenuType::Loading, true).gameObject());
}

void BuildMenus(const core::SessionFrame& frame) {
  // Over the session's start screen and strip; the session's cards (result, pause, the leave
  // question) go over these menus while they are up, and nothing of the game takes a tap then.
  auto& root = GameObject::CreateUI("MenuManager");
  root.AddComponent<Canvas>().sortingOrder = 1;
  // Added before any menu is built, since VeduvuMenu puts each menu under this object and lists it
  // in _menus.
  auto& manager = root.AddComponent<MenuManager>();
  root.AddComponent<MenuInput>();
  // The order of these calls is the order of the entries in _menus.
  BuildMainMenu(manager, frame);
  BuildCreditMenu(manager);
  BuildGameplayMenu(manager);
  BuildExitMenu(manager);
  BuildGameoverMenu(manager);
  BuildSettingsMenu(manager);
  BuildReviveMenu(manager);
  BuildLoadingMenu(manager);
}

}  // namespace

void BuildVeduvuZazoScene(Scene& scene) {
  // Without a session frame nothing is built: the pop-ups need its play area and the main menu
  // needs the frame itself.
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  // The world is drawn by the camera under the session's canvas.
  if (GameObject* backdrop = frame->playArea->parent()->FindChild("Backdrop"))
    backdrop->SetActive(false);

  // Filled in by BuildBall, which has to run before the ScoreController is set up below.
  PlayerFX* fx = nullptr;
  PlayerBehaviour& player = BuildBall(fx);
  CameraFollow& camera = BuildCamera(player.transform());

  auto& generator = GameObject::Create("RimGenerator").AddComponent<RimGenerator>();
  // The first hoop has a template list of its own; the lists that harden come through _data.
  generator._firstRimTemplates = hoops::First();
  generator._ball = player.transform();
  // Seeds the chain of places, as each later hoop is set out from the last one.
  generator._lastHoopPosition = kFirstHoop;
  generator._data = std::make_shared<GameplayData>(hoops::Lists());

  auto& managerObject = GameObject::Create("GameManager");
  managerObject.SetTag("GameController");
  auto& score = managerObject.AddComponent<ScoreController>();
  score._playerFx = *fx;
  // The two pop-ups are 130 apart, exactly a label's height, so a swish can show both without
  // overlap.
  score._scorePopup =
      Popup(*frame->playArea, "_scorePopup", -kStripHeight - 230, "+1", palette::TextLight, true);
  score._perfectPopup =
      Popup(*frame->playArea, "_perfectPopup", -kStripHeight - 360, "SWISH!", palette::Gold, false);
  auto& game = managerObject.AddComponent<GameManager>();
  game._player = player;
  // The name must match the child made in BuildCamera, because the result is dereferenced at once.
  BuildGround(player.transform(), *camera.gameObject().FindChild("Ground"), game);

  BuildSound();
  BuildMenus(*frame);
}

// Hands over the builder function itself, for the manager to call with the scene to fill.
void RegisterVeduvuZazoScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Veduvu Zazo", BuildVeduvuZazoScene);
}

}  // namespace games::veduvuzazo
