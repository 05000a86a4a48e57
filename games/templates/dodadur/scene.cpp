/*
 * Builds the whole scene in code, from the world to the menus. BuildDodaDurScene makes the session
 * frame first and then the parts in an order set by their links: the slider goes to the ball, the
 * ball to the camera, the spawner and the game manager, and the menu manager to the scheduler. The
 * builders before it hand back references to what later steps need. Parts that know nothing of
 * each other are joined here by events and tags.
 */
#include "games/templates/dodadur/scene.h"

#include <memory>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/templates/dodadur/camera_follow.h"
#include "games/templates/dodadur/credit_menu.h"
#include "games/templates/dodadur/exit_menu.h"
#include "games/templates/dodadur/floor.h"
#include "games/templates/dodadur/game_manager.h"
#include "games/templates/dodadur/gameover_menu.h"
#include "games/templates/dodadur/gameplay_menu.h"
#include "games/templates/dodadur/main_menu.h"
#include "games/templates/dodadur/menu_scheduler.h"
#include "games/templates/dodadur/platform.h"
#include "games/templates/dodadur/platform_spawner.h"
#include "games/templates/dodadur/player_behaviour.h"
#include "games/templates/dodadur/player_input.h"
#include "games/templates/dodadur/player_movement.h"
#include "games/templates/dodadur/player_renderer.h"
#include "games/templates/dodadur/revive_menu.h"
#include "games/templates/dodadur/score_manager.h"
#include "games/templates/dodadur/settings_menu.h"
#include "games/templates/dodadur/share_on_social_media.h"
#include "games/templates/dodadur/sound_controller.h"
#include "games/templates/level_loader.h"
#include "games/templates/menu_builder.h"
#include "platform/audio/audio.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/palette.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/slider.h"

using namespace platform;
using namespace platform::ui;

namespace games::dodadur {

namespace {

// --- the session ---------------------------------------------------------------------------

// One point a landing; tournaments ask for 10 to 60 landings.
const core::SessionLayout kSession{
    .gameName = "DodaDur",
    .title = "Doda Dur",
    .neededScores = {10, 20, 30, 45},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 10,
    .MaxMaxTournamentScore = 60,
};

// --- the world (units; the track runs along +z) --------------------------------------------

constexpr float kBallRadius = 0.5f;
// With the spawner's gap of 8, a depth of 3 leaves 5 units open between two platforms.
constexpr Vec3 kPlatformSize{3, 0.5f, 3};
// The rise ends at Platform::kRestY, -0.5, so the mesh travels 3.5 units.
constexpr float kPlatformDropFrom = -4;  // local height the platform rises from
// The floor's trigger is 1 high and centred here, so its top is at -7.5, well below the platform
// tops at -0.5.
constexpr float kFloorY = -8;
constexpr float kTrackLength = 200000;  // the floor runs under every platform a game can reach
constexpr Vec3 kCameraOffset{0, 9.5f, -11};
// From 9.5 up, a view 36 degrees down meets height 0 about 13 units ahead, which is 2 units past
// the ball at the start.
constexpr float kCameraPitch = 36;  // degrees down
constexpr float kFieldOfView = 60;
constexpr int kBackdropLayer = 9;
// The slider's value range: the sideways target reaches past the outermost platforms (+-5).
constexpr float kSliderReach = 1.75f;

constexpr Color kSkyTop = Color::Hex(0x2A1B6E), kSkyBottom = Color::Hex(0xFF9E7A);
// Each colour becomes one material in PlatformData, so an entry added here joins the random
// choice.
const Color kPlatformColors[] = {Color::Hex(0x38D9F5), Color::Hex(0xFF6B9A), Color::Hex(0xFFC83D),
                                 Color::Hex(0x7CE38B), Color::Hex(0xB58CFF)};

// --- the menus (design units) --------------------------------------------------------------

constexpr float kStripHeight = 230;   // the session's progress strip at the top
// Used to lift the hint and the bars clear of the banner; both are placed from the bottom edge of
// the screen.
constexpr float kBannerHeight = 150;  // the ad banner at the bottom
// Doda Dur's revive and game-over bars sit between the banner and the session's result cards.
constexpr float kBarWidth = 1060, kBarHeight = 130;
constexpr Color kBarColor = Color::Hex(0x1E1457, 0.92f);

// --- building blocks -----------------------------------------------------------------------

// A box whose top face lies at its origin.
std::shared_ptr<Mesh> SlabMesh(Vec3 size) {
  auto mesh = Mesh::Box(size);
  // The box is centred on its origin, so moving it down by half its height, 0.25 for a platform,
  // brings the top face to 0.
  for (Vec3& v : mesh->vertices) v.y -= size.y / 2;
  return mesh;
}

GameData PlatformData() {
  GameData data;
  for (Color c : kPlatformColors) data._platMats.push_back({c, true, true});
  return data;
}

ParticleSystem& SplatEffect(GameObject& parent) {
  auto& o = GameObject::Create("_splatFx", &parent);
  auto& fx = o.AddComponent<ParticleSystem>();
  // It stays quiet until Platform moves it to the contact point of a landing and plays it.
  fx.playOnAwake = false;
  fx.MakeOneShotBurst(24, 0.4f, ParticleSystem::Shape::Cone);
  fx.startSpeed = {2, 5};
  fx.startLifetime = {0.3f, 0.6f};
  fx.startSize = {0.15f, 0.35f};
  fx.endSize = 0.2f;
  fx.gravityModifier = 1.5f;
  fx.coneAngle = 70;
  fx.picture = art::Circle(32);
  fx.sortingOrder = 2;
  return fx;
}

// A platform's body: its collider, whose top face lies at kRestY, and its mesh on a child at
// `meshY` (a platform raises it into place).
MeshRenderer& PlatformBody(GameObject& body, float meshY) {
  // Collider and mesh both hang on the body, so the sideways shift in Platform::Start moves them
  // as one.
  auto& box = body.AddComponent<BoxCollider>();
  box.SetSize(kPlatformSize);
  // The centre is -0.5 - 0.25 = -0.75 and the top -0.5, so a ball of radius 0.5 rests with its
  // centre at height 0, the height PlayerMovement::Revive puts it at.
  box.SetCenter({0, Platform::kRestY - kPlatformSize.y / 2, 0});
  auto& look = GameObject::Create("Mesh", &body);
  // The slab's top is its origin, so a meshY of kRestY lines the look up with the collider's top.
  look.transform().SetLocalPosition({0, meshY, 0});
  auto& mesh = look.AddComponent<MeshRenderer>();
  mesh.mesh = SlabMesh(kPlatformSize);
  return mesh;
}

// The lambda runs for each platform the spawner makes. It keeps its own share of `data`, so the
// materials live as long as the template does, and the platforms share one GameData.
Template PlatformTemplate(std::shared_ptr<const GameData> data) {
  return {"Platform", [data](GameObject* parent) -> GameObject& {
            auto& root = GameObject::Create("Platform", parent);
            // Kinematic, so the strong gravity that PlayerMovement sets for the whole world
            // doesn't pull the platform down.
            root.AddComponent<Rigidbody>().SetKinematic(true);
            // The body has to be the first child: Platform::Start shifts Child(0), and with the
            // splat made first it would shift the splat instead.
            auto& mesh = PlatformBody(GameObject::Create("Body", &root), kPlatformDropFrom);
            auto& platform = root.AddComponent<Platform>();
            platform._renderer = mesh;
            platform._data = data;
            auto& splat = SplatEffect(root);
            platform._splatFx = splat;
            splat.startColor = splat.startColorAlt = Color::White();
            return root;
          }};
}

// Gives the sky a camera and a layer of its own. That camera stands still, so the sky does not
// move while the ball travels along the track, and the main camera draws the world over the
// picture.
void BuildBackdrop() {
  auto& camera = GameObject::Create("BackdropCamera").AddComponent<Camera>();
  camera.transform().SetPosition({0, 0, -10});
  // Bit 9 alone, the value 512. The main camera takes the inverse mask, so neither camera draws
  // what belongs to the other.
  camera.cullingMask = 1u << kBackdropLayer;
  // The same colour as the gradient's lower end, so an area the sky sprite doesn't cover still
  // matches it.
  camera.backgroundColor = kSkyBottom;
  auto& sky = GameObject::Create("Sky");
  sky.layer = kBackdropLayer;
  auto& sprite = sky.AddComponent<SpriteRenderer>();
  sprite.sprite = art::VerticalGradient(kSkyTop, kSkyBottom);
  sprite.size = {40, 10};
  auto& sun = GameObject::Create("Sun");
  sun.layer = kBackdropLayer;
  sun.transform().SetPosition({1.6f, 1.2f, 0});
  auto& glow = sun.AddComponent<SpriteRenderer>();
  glow.sprite = art::Glow(128);
  glow.color = Color::Hex(0xFFE8A3, 0.8f);
  glow.size = {4, 4};
  // Puts the sun in front of the sky sprite.
  glow.sortingOrder = 1;
}

CameraFollow& BuildCamera(Transform& ball) {
  auto& o = GameObject::Create("CameraFollow");
  o.SetTag("MainCamera");
  o.transform().SetPosition(kCameraOffset);
  o.transform().SetEulerAngles({kCameraPitch, 0, 0});
  auto& camera = o.AddComponent<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  // Clearing here would wipe the backdrop that the other camera has drawn.
  camera.clearFlags = CameraClearFlags::Nothing;
  camera.depth = 1;
  camera.cullingMask = ~(1u << kBackdropLayer);
  auto& follow = o.AddComponent<CameraFollow>();
  follow._target = ball;
  // Behind the camera: platforms that reach it are gone from view.
  auto& wall = GameObject::Create("wall", &o);
  // Platform::OnTriggerEnter compares this tag; without it old platforms would pile up behind the
  // ball.
  wall.SetTag("wall");
  // As a child of the camera the wall travels along with it and shares its tilt.
  wall.transform().SetLocalPosition({0, 0, -6});
  auto& box = wall.AddComponent<BoxCollider>();
  // It reaches 30 units each way from its centre, enough to cover the platforms' sideways range
  // and to reach down to their height in spite of the tilt.
  box.SetSize({60, 60, 1});
  // A trigger reports what it meets without pushing it.
  box.SetTrigger(true);
  return follow;
}

// The platform under the ball at the start has no Platform component: landing on it scores
// nothing, the wall doesn't remove it, and its mesh stands at rest height at once. The spawner
// begins one gap further on, so the two don't overlap.
void BuildStartPlatform() {
  PlatformBody(GameObject::Create("StartPlatform"), Platform::kRestY).material.color =
      Color::Hex(0xF2EFFF);
}

// Puts movement, input and behaviour on one object, because PlayerBehaviour finds the other two
// with GetComponent. The slider must exist before, as the input is given it here.
PlayerBehaviour& BuildBall(Slider& slider) {
  auto& ball = GameObject::Create("_player");
  // Platforms count a landing only from an object with this tag.
  ball.SetTag("Player");
  auto& mesh = ball.AddComponent<MeshRenderer>();
  mesh.mesh = Mesh::Sphere(kBallRadius, 20);
  mesh.sortingOrder = 1;  // over the platform it stands on
  auto& body = ball.AddComponent<Rigidbody>();
  // Contacts with platforms would otherwise set the ball turning.
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  // The same radius as the mesh, so the ball touches where it seems to.
  ball.AddComponent<SphereCollider>().SetRadius(kBallRadius);
  ball.AddComponent<PlayerMovement>();
  auto& input = ball.AddComponent<PlayerInput>();
  input._uiSlider = slider;
  auto& player = ball.AddComponent<PlayerBehaviour>();
  ball.AddComponent<PlayerRenderer>();
  // Joins the first slider move to the first hop; neither component knows of the other's part in
  // this. The Ref check covers a player that is already gone.
  input.OnJump().Add([ref = Ref<PlayerBehaviour>(player)] {
    if (ref) ref->FirstJump();
  });
  return player;
}

// A trigger with no mesh under the track. Its OnGameOver event is joined to the game manager in
// BuildDodaDurScene.
Floor& BuildFloor() {
  auto& o = GameObject::Create("Floor");
  // The box is centred on its object, so the - 20 makes it run from z -20 to 199980 and cover the
  // ground behind the start as well.
  o.transform().SetPosition({0, kFloorY, kTrackLength / 2 - 20});
  auto& box = o.AddComponent<BoxCollider>();
  box.SetSize({200, 1, kTrackLength});
  box.SetTrigger(true);
  return o.AddComponent<Floor>();
}

void BuildSound() {
  auto& o = GameObject::Create("SoundController");
  auto& music = o.AddComponent<AudioSource>();
  music.loop = true;
  auto& sound = o.AddComponent<SoundController>();
  Audio& audio = Engine::Current().Get<Audio>();
  sound._bgMusicSource = music;
  sound._bgMusicClip = audio.Clip("music");
  sound._musicVolume = 0.45f;
  sound._fxVolume = 0.8f;
  sound._jump = audio.Clip("pop");
  // Clip names and field names don't match one to one: the clip called jump is the landing sound,
  // and _jump takes pop.
  sound._landing = audio.Clip("jump");
  sound._gameover = audio.Clip("hit");  // the session's result screen sounds its own fanfare
}

Slider& BuildSlider(GameObject& playArea) {
  auto& slider = ui::CreateSlider("_uiSlider", playArea, palette::Gem);
  ui::SetRect(slider.gameObject(), ui::At({0.5f, 0}, {0, 110}, {860, 90}, {0.5f, 0.5f}));  // the play area ends at the banner
  // PlayerMovement multiplies the value by its _maxPosX of 3, so the target runs from -5.25 to
  // 5.25, while platform bodies lie at -5 to 5.
  slider.minValue = -kSliderReach;
  slider.maxValue = kSliderReach;
  // Centres the handle before BuildBall gives the slider to PlayerInput, so this change can't
  // count as the first move and start a hop.
  slider.SetValue(0);
  return slider;
}

// --- menus ---------------------------------------------------------------------------------

// A menu object: its own canvas (hidden until opened) and animation over `card`, which slides
// and fades in on real time.
template <class T>
T& MenuObject(GameObject& manager, const std::string& name, bool modal) {
  auto& o = Node(manager, name, Fill());
  o.AddComponent<Canvas>();
  o.AddComponent<templates::MenuAnimation>();
  // The dimmer comes before the card among the children, so the card is drawn over it.
  if (modal) {
    auto& dim = Node(o, "Dimmer", Fill()).AddComponent<Image>();
    dim.SetColor(palette::Night.WithAlpha(0.75f));
  }
  return o.AddComponent<T>();
}

// The element that animates: it fades in on real time (menus open while paused) and goes at
// once, so that closing a menu never waits for game time that a pause holds still.
void Animate(GameObject& element, templates::MenuAnimation& animation) {
  auto& tween = element.AddComponent<templates::TweenUI>();
  tween._ignoreTimeScale = true;
  tween._onEnable = {0.25f,         0, {0, 0, 0}, {1, 0, 0}, templates::AnimationTypes::Fade,
                     Ease::OutQuad, {}};
  tween._onDisable = {0, 0, {0, 0, 0}, {0, 0, 0}, templates::AnimationTypes::Fade, Ease::Linear,
                      {}};
  animation._objectToAnimate.emplace_back(tween);
}

// The centred panel of a modal menu, with a height chosen by the caller for its contents. What is
// placed on it fades with it, since the tween sits on the panel itself.
GameObject& Card(GameObject& menu, float height, templates::MenuAnimation& animation) {
  auto& card = Panel(menu, "Card", At({0.5f, 0.5f}, {0, 0}, {900, height}), palette::Card, 56);
  Animate(card.gameObject(), animation);
  return card.gameObject();
}

void BuildMainMenu(GameObject& manager, const core::SessionFrame& frame) {
  // The menu has to be a child of the manager's object, because it looks for its manager on its
  // parent and adds itself there.
  auto& menu = MenuObject<MainMenu>(manager, "MainMenu", false);
  // OpenMenu and SwitchMenu name a menu by this type, so each menu here has one of its own.
  menu._type = MenuType::Main;
  // Anchor and pivot are the top right corner, so y is -230 - 30 = -260 and the row starts 30
  // units below the session's strip.
  auto& row = Node(menu.gameObject(), "Buttons",
                   {{1, 1}, {1, 1}, {1, 1}, {-30, -kStripHeight - 30}, {470, 140}});
  menu._creditButton = TextButton(row, "_creditButton", At({0, 0.5f}, {0, 0}, {140, 140}), "i",
                                  palette::Secondary, 64);
  menu._rateButton = TextButton(row, "_rateButton", At({0.5f, 0.5f}, {0, 0}, {140, 140}), "\u2605",
                                palette::Gold, 64);
  menu._settingsButton = TextButton(row, "_settingsButton", At({1, 0.5f}, {0, 0}, {140, 140}),
                                    "\u2699", palette::Secondary, 64);
  // The hint is placed 150 + 250 = 400 above the bottom edge, clear of the slider, whose centre is
  // at 150 + 110 = 260 because the play area ends at the banner.
  auto& hint =
      Label(menu.gameObject(), "_tutorial", At({0.5f, 0}, {0, kBannerHeight + 250}, {900, 90}),
            "\u2190  Slide to hop  \u2192", 60, palette::TextLight, true);
  menu._tutorial = hint.gameObject();
  templates::ShowAfterPlay(frame, hint.gameObject());
}

void BuildGameplayMenu(GameObject& manager) {
  auto& menu = MenuObject<GameplayMenu>(manager, "GameplayMenu", false);
  menu._type = MenuType::Gameplay;
  // Shows 0 until GameplayMenu::UpdateScore writes the first score, and hangs 50 units below the
  // strip.
  menu._scoreText = Label(menu.gameObject(), "GameplayMenu._scoreText",
                          At({0.5f, 1}, {0, -kStripHeight - 50}, {400, 130}), "0", 110,
                          palette::TextLight.WithAlpha(0.85f), true);
}

// A bar above the banner (below the session's result card): the revive offer and game over.
GameObject& Bar(GameObject& menu, templates::MenuAnimation& animation) {
  // The pivot is the bottom edge, so with a height of 130 the bar covers 154 to 284 above the
  // bottom of the screen.
  auto& bar =
      Panel(menu, "Bar",
            {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerHeight + 4}, {kBarWidth, kBarHeight}},
            kBarColor, 36);
  Animate(bar.gameObject(), animation);
  return bar.gameObject();
}

// Not modal, so there is no dimmer and the game stays in view behind the offer.
void BuildReviveMenu(GameObject& manager) {
  auto& menu = MenuObject<ReviveMenu>(manager, "ReviveMenu", false);
  menu._type = MenuType::Revive;
  // It goes on the menu's own object, where ReviveMenu::Awake looks for it.
  auto& timer = menu.gameObject().AddComponent<templates::Timer>();
  // The label below starts at "5" to match; change both together, or the wrong number stands there
  // until the timer writes its first text.
  timer._duration = 5;
  GameObject& bar = Bar(menu.gameObject(), *menu.GetComponent<templates::MenuAnimation>());
  auto& ring = Icon(bar, "_timerFill", At({0, 0.5f}, {80, 0}, {110, 110}), art::Ring(128, 14));
  // Lets the amount the timer sends show as an arc round the ring.
  ring.fillMethod = FillMethod::Radial360;
  ring.SetColor(palette::Gold);
  menu._timerFill = ring;
  // The same place and size as the ring, so the number stands in its middle.
  menu._timerText = Label(bar, "_timerText", At({0, 0.5f}, {80, 0}, {110, 110}), "5", 56,
                          palette::TextLight, true);
  menu._continueButton = TextButton(bar, "_continueButton", At({0.5f, 0.5f}, {-40, 0}, {400, 104}),
                                    "\u25B6  Revive", palette::Action, 50);
  menu._skipButton = TextButton(bar, "_skipButton", At({1, 0.5f}, {-30, 0}, {280, 96}), "No thanks",
                                palette::Disabled, 40);
}

// Fills the same bar as the revive offer: two score lines on the left, three buttons on the right.
// The scheduler opens one of the two menus at the end of a game, so they can share the place.
void BuildGameoverMenu(GameObject& manager) {
  auto& menu = MenuObject<GameoverMenu>(manager, "GameoverMenu", false);
  menu._type = MenuType::GameOver;
  menu.gameObject().AddComponent<ShareOnSocialMedia>();
  GameObject& bar = Bar(menu.gameObject(), *menu.GetComponent<templates::MenuAnimation>());
  menu._scoreText = Label(bar, "GameoverMenu._scoreText", At({0, 0.5f}, {60, 26}, {380, 56}),
                          "Last : 0", 42, palette::TextLight, true);
  menu._bestScoreText = Label(bar, "_bestScoreText", At({0, 0.5f}, {60, -28}, {380, 56}),
                              "Best : 0", 42, palette::Gold, true);
  menu._restartButton = TextButton(bar, "_restartButton", At({1, 0.5f}, {-420, 0}, {190, 104}),
                                   "\u21BB", palette::Action, 60);
  menu._homeButton = TextButton(bar, "_homeButton", At({1, 0.5f}, {-220, 0}, {170, 104}), "\u2302",
                                palette::Secondary, 60);
  menu._shareButton = TextButton(bar, "_shareButton", At({1, 0.5f}, {-75, 0}, {110, 104}), "\u2197",
                                 palette::Ticket, 56);
}

// The values follow the order of MenuData's fields: privacy link, developer, sound and contact
// text. All four are strings, so a swap would still compile and show the wrong text.
MenuData GameTexts() {
  return {"https://gamehub.example/privacy/doda-dur", "Game and code: the Game Hub team",
          "Sounds and music: made in code by the Game Hub synthesiser",
          "Questions or ideas? hello@gamehub.example"};
}

void BuildCreditMenu(GameObject& manager) {
  auto& menu = MenuObject<CreditMenu>(manager, "CreditMenu", true);
  menu._type = MenuType::Credit;
  menu._useAnimation = true;
  // The credit and settings menus each take their own MenuData from GameTexts, so both carry the
  // same texts.
  menu._data = GameTexts();
  GameObject& card = Card(menu.gameObject(), 1000, *menu.GetComponent<templates::MenuAnimation>());
  Label(card, "Title", At({0.5f, 1}, {0, -90}, {800, 100}), "Credits", 76, palette::TextDark, true);
  // The three labels are made empty, as their words are in _data. They stand 150 apart and are 120
  // high, which leaves 30 between them.
  menu._devText =
      Label(card, "_devText", At({0.5f, 1}, {0, -220}, {800, 120}), "", 44, palette::TextDark);
  menu._sfxText =
      Label(card, "_sfxText", At({0.5f, 1}, {0, -370}, {800, 120}), "", 44, palette::TextDark);
  menu._contactText = Label(card, "_contactText", At({0.5f, 1}, {0, -520}, {800, 120}), "", 44,
                            palette::TextDarkMuted);
  menu._backButton = TextButton(card, "CreditMenu._backButton", At({0.5f, 0}, {0, 110}, {500, 140}),
                                "Back", palette::Action, 56);
}

void BuildSettingsMenu(GameObject& manager) {
  auto& menu = MenuObject<SettingsMenu>(manager, "SettingsMenu", true);
  menu._type = MenuType::Setting;
  menu._useAnimation = true;
  menu._data = GameTexts();
  menu._GDPRSceneIndex = templates::kConsentScene;
  // A full disc stands for true and a ring for false; both switches use the same pair.
  menu._iconTrue = art::Circle(64);
  menu._iconFalse = art::Ring(64, 8);
  GameObject& card = Card(menu.gameObject(), 1100, *menu.GetComponent<templates::MenuAnimation>());
  Label(card, "Title", At({0.5f, 1}, {0, -90}, {800, 100}), "Settings", 76, palette::TextDark,
        true);
  struct Toggle {
    const char* button;
    const char* icon;
    const char* caption;
    float y;
  };
  // The names in each row also pick the menu's fields at the end of the loop. They are compared as
  // text, so a music button renamed here but not there would end up in the sound button's field.
  for (const Toggle t : {Toggle{"_musicButton", "_MusicImage", "Music", -260},
                         Toggle{"_sfxButton", "_sfxImage", "Sound effects", -420}}) {
    // Made without text of its own, because the caption is a separate label that can be aligned to
    // the left.
    auto& button =
        TextButton(card, t.button, At({0.5f, 1}, {0, t.y}, {760, 130}), "", palette::CardAlt);
    Label(button.gameObject(), "Caption", At({0, 0.5f}, {50, 0}, {520, 100}), t.caption, 52,
          palette::TextDark, true, TextAnchor::MiddleLeft);
    // Drawn as switched on at first.
    auto& icon =
        Icon(button.gameObject(), t.icon, At({1, 0.5f}, {-80, 0}, {70, 70}), menu._iconTrue);
    icon.SetColor(palette::Action);
    (std::string(t.button) == "_musicButton" ? menu._musicButton : menu._sfxButton) = button;
    (std::string(t.icon) == "_MusicImage" ? menu._MusicImage : menu._sfxImage) = icon;
  }
  // Two buttons 370 wide, centred at -195 and 195, cover -380 to 380 with 20 between them, the
  // same 760 as the switches above.
  menu._privacyButton = TextButton(card, "_privacyButton", At({0.5f, 1}, {-195, -600}, {370, 120}),
                                   "Privacy", palette::Secondary, 48);
  menu._adsButton = TextButton(card, "_adsButton", At({0.5f, 1}, {195, -600}, {370, 120}),
                               "Ad choices", palette::Secondary, 48);
  menu._backButton = TextButton(card, "SettingsMenu._backButton",
                                At({0.5f, 0}, {0, 110}, {500, 140}), "Back", palette::Action, 56);
}

// Copy::Back asks for this menu when the back key is pressed on the main menu, and closes it when
// the key is pressed again.
void BuildExitMenu(GameObject& manager) {
  auto& menu = MenuObject<ExitMenu>(manager, "ExitMenu", true);
  menu._type = MenuType::Exit;
  menu._useAnimation = true;
  GameObject& card = Card(menu.gameObject(), 560, *menu.GetComponent<templates::MenuAnimation>());
  Label(card, "Title", At({0.5f, 1}, {0, -130}, {800, 120}), "Leave the game?", 68,
        palette::TextDark, true);
  // Centred at -200 and 200 with a width of 340, Yes and No keep 60 units apart.
  menu._yesButton = TextButton(card, "_yesButton", At({0.5f, 0}, {-200, 110}, {340, 140}), "Yes",
                               palette::Danger, 56);
  menu._noButton = TextButton(card, "_noButton", At({0.5f, 0}, {200, 110}, {340, 140}), "No",
                              palette::Action, 56);
}

MenuManager& BuildMenus(const core::SessionFrame& frame) {
  // Over the session's start screen and strip; the session's cards (result, pause, the leave
  // question) go over these menus while they are up, and nothing of the game takes a tap then.
  auto& root = GameObject::CreateUI("MenuManager");
  root.AddComponent<Canvas>().sortingOrder = 1;
  // The manager sits on the root itself, the parent of every menu built below, which is where they
  // look for it.
  auto& manager = root.AddComponent<MenuManager>();
  root.AddComponent<MenuInput>();
  BuildMainMenu(root, frame);
  BuildGameplayMenu(root);
  BuildReviveMenu(root);
  BuildGameoverMenu(root);
  BuildCreditMenu(root);
  BuildSettingsMenu(root);
  BuildExitMenu(root);
  return manager;
}

}  // namespace

// Builds the scene from nothing each time it is called. Links between parts are plain references
// or Refs, so a part has to be made before the one that is given it.
void BuildDodaDurScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // The slider hangs on the frame's play area and the main menu needs the frame, so without it
  // nothing more is built.
  if (!frame) return;
  // The world is drawn by the cameras under the session's canvas.
  if (GameObject* backdrop = frame->playArea->parent()->FindChild("Backdrop"))
    backdrop->SetActive(false);

  BuildBackdrop();
  BuildStartPlatform();
  Slider& slider = BuildSlider(*frame->playArea);
  PlayerBehaviour& player = BuildBall(slider);
  BuildCamera(player.transform());

  auto& spawnerObject = GameObject::Create("_spawner");
  auto& spawner = spawnerObject.AddComponent<PlatformSpawner>();
  spawner._target = player.transform();
  // The colours are turned into materials once here, and each platform reads them through the
  // shared pointer.
  spawner._platformTemplate = PlatformTemplate(std::make_shared<GameData>(PlatformData()));

  // The game manager listens to the rewarded video before the menu scheduler does: its revive
  // checks that the revive offer is still the current menu.
  auto& managerObject = GameObject::Create("GameManager");
  // GameplayMenu finds the score through this tag, so the ScoreManager has to be on this very
  // object.
  managerObject.SetTag("GameController");
  managerObject.AddComponent<ScoreManager>();
  auto& game = managerObject.AddComponent<GameManager>();
  game._player = player;
  game._spawner = spawner;
  // The floor's event is what ends the game. The Ref check covers a manager destroyed before the
  // floor.
  BuildFloor().OnGameOver.Add([ref = Ref<GameManager>(game)] {
    if (ref) ref->EndGame();
  });

  BuildSound();
  MenuManager& menus = BuildMenus(*frame);
  // Made after the game manager, which keeps its reward listener behind that one.
  GameObject::Create("MenuScheduler").AddComponent<MenuScheduler>()._controller = menus;
}

// Hands over the builder under its index and name; the scene itself is built when the scene
// manager calls it.
void RegisterDodaDurScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Doda Dur", BuildDodaDurScene);
}

}  // namespace games::dodadur
