/*
 * Builds the stick scene in code: the session frame, camera and backdrop, then the platform
 * spawner, the hinge with its stick, the player and the input. The helpers make single objects
 * from the constants above them, and BuildStickScene links the components through their layout
 * values. The x given here to the hinge and the player is provisional, since their Start methods
 * work out the real one from the view's width.
 */
#include "games/arcade/stick/scene.h"

#include <cmath>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/arcade/stick/background_scaling.h"
#include "games/arcade/stick/on_click.h"
#include "games/arcade/stick/player_controller.h"
#include "games/arcade/stick/rotator.h"
#include "games/arcade/stick/stand.h"
#include "games/arcade/stick/stand_spawner.h"
#include "games/arcade/stick/stick_controller.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/palette.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;
using namespace platform::ui;

namespace games::stick {
namespace {

// --- Session -----------------------------------------------------------------------------

// Each crossing is a point and gaps widen as platforms narrow, so ten in a row takes a steady
// hand.
const core::SessionLayout kSession{
    .gameName = "StickGame",
    .title = "Stick Bridge",
    .neededScores = {3, 6, 10, 15},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 4,
    .MaxMaxTournamentScore = 16,
};

// --- World (units; the camera shows 10 units of height) -----------------------------------

constexpr float kCameraSize = 5;
constexpr Vec2 kStandSize{1.4f, 4};
constexpr float kStandY = -3.2f;  // centre; the tops are at kStandY + 2
// At -3.2 + 2 = -1.2, this is the height of both the hinge and the player's feet.
constexpr float kStandTop = kStandY + kStandSize.y / 2;
constexpr float kStickLength = 10;  // at scale 1; grows 2 units a second
constexpr float kStickWidth = 0.09f;
constexpr Vec2 kPlayerSize{0.36f, 0.5f};
// Where new platforms may stand, from the view's left and right edges.
constexpr float kNearestFromLeft = 1.9f, kFarthestFromRight = 0.7f;

constexpr Color kStandColor = Color::Hex(0x1E1433);
constexpr Color kStandFoot = Color::Hex(0x0B0724);
constexpr Color kStandCap = Color::Hex(0xFF4D6D);
constexpr Color kStickColor = Color::Hex(0x2B1C12);
constexpr Color kPlayerColor = Color::Hex(0x160F45);

// Order 1 is taken by the platform's cap (kStands + 1) and order 4 by the player's headband and
// eye (kPlayer + 1).
enum Order { kBackdrop = -100, kGlow = -90, kStands = 0, kStick = 2, kPlayer = 3 };

// The three skies, one picked per game.
std::vector<PictureRef> Skies() {
  return {art::VerticalGradient(Color::Hex(0xFFB36B), Color::Hex(0x7A4ED9)),
          art::VerticalGradient(Color::Hex(0x7FD6FF), Color::Hex(0x3B6FD9)),
          art::VerticalGradient(Color::Hex(0x2B1C7A), Color::Hex(0xE0607E))};
}

// The view's width in world units at the window's shape when the scene is built.
float ViewWidth() {
  // The max avoids a division by zero for a window without height. A window of 600 by 1000 gives 2
  // * 5 * 0.6 = 6 units.
  return 2 * kCameraSize * float(Screen::width()) / float(std::max(1, Screen::height()));
}

void BuildBackdrop() {
  GameObject& back = GameObject::Create("background");
  // The first sky is a placeholder until BackgroundScaling picks one in its Start.
  AddSprite(back, Skies().front(), kBackdrop, {1, 1});
  // The collider matches the 1 by 1 sprite, because BackgroundScaling divides the view's size by
  // the collider's; changing one without the other would misfit the picture.
  back.AddComponent<BoxCollider2D>().SetSize({1, 1});
  auto& scaling = back.AddComponent<BackgroundScaling>();
  scaling.background = back;
  scaling.backgrounds = Skies();
  // The glow is its own object, not a child of the backdrop, so the backdrop's stretching does not
  // distort it.
  GameObject& sun = GameObject::Create("Glow");
  sun.transform().SetPosition({1.2f, 2.4f, 0});
  AddSprite(sun, art::Glow(128), kGlow, {4.5f, 4.5f}, Color::Hex(0xFFF3C4, 0.35f));
}

// A platform: a dark pillar with a bright cap, its collider giving its width.
Template StandTemplate() {
  return {"Stand", [](GameObject* parent) -> GameObject& {
            GameObject& o = GameObject::Create("Stand", parent);
            o.transform().SetPosition({0, kStandY, 0});
            AddSprite(o, art::VerticalGradient(kStandColor, kStandFoot), kStands, kStandSize);
            // Stand::width reads this collider, and the landing test and the slide to the hinge
            // both rest on that width, so it must match the sprite.
            o.AddComponent<BoxCollider2D>().SetSize(kStandSize);
            o.AddComponent<Stand>();
            // As a child the cap takes on the platform's x scale and stays as wide as the pillar.
            GameObject& cap = GameObject::Create("Cap", &o);
            // Half the cap's height of 0.12 is taken off, so its upper edge is level with the
            // platform's top.
            cap.transform().SetLocalPosition({0, kStandSize.y / 2 - 0.06f, 0});
            AddSprite(cap, art::VerticalGradient(kStandCap, kStandCap), kStands + 1,
                      {kStandSize.x, 0.12f});
            return o;
          }};
}

// The player, its body bobbing while it walks.
PlayerController& BuildPlayer() {
  GameObject& o = GameObject::Create("player");
  // The centre lies half the player's height above the platform's top, at -1.2 + 0.25 = -0.95.
  o.transform().SetPosition({0, kStandTop + kPlayerSize.y / 2, 0});
  // The body is a child so that the bobbing changes only its local position, while the walk and
  // fall tweens move the parent.
  GameObject& body = GameObject::Create("Body", &o);
  AddSprite(body, art::RoundedRect(16), kPlayer, kPlayerSize, kPlayerColor);
  GameObject& band = GameObject::Create("Headband", &body);
  band.transform().SetLocalPosition({0, 0.12f, 0});
  AddSprite(band, art::RoundedRect(4), kPlayer + 1, {kPlayerSize.x, 0.07f}, kStandCap);
  GameObject& eye = GameObject::Create("Eye", &body);
  eye.transform().SetLocalPosition({0.08f, 0.02f, 0});
  AddSprite(eye, art::Circle(32), kPlayer + 1, {0.07f, 0.07f});

  auto& animator = o.AddComponent<Animator>();
  Ref<GameObject> bodyRef(body);
  AnimatorState idle{"idle", 1, true, nullptr, nullptr, nullptr};
  // A walk can end in the middle of a bob, so entering idle sets the body down again.
  idle.onEnter = [bodyRef] {
    if (bodyRef) bodyRef->transform().SetLocalPosition({0, 0, 0});
  };
  AnimatorState walk{"walk", 0.3f, true, nullptr, nullptr, nullptr};
  // The absolute value keeps the body from dipping below its rest height: it is 0.04 up at t = 0.5
  // and down again at t = 1.
  walk.onUpdate = [bodyRef](float t) {
    if (bodyRef)
      bodyRef->transform().SetLocalPosition({0, 0.04f * std::fabs(std::sin(t * 3.14159265f)), 0});
  };
  animator.AddState(idle);
  animator.AddState(walk);
  // PlayerController sets "go" when a walk starts and clears it when the tip is reached, which
  // drives both transitions.
  animator.AddTransition({"idle", "walk", {{"go"}}});
  animator.AddTransition({"walk", "idle", {{"go", AnimatorConditionMode::IfNot}}});
  auto& player = o.AddComponent<PlayerController>();
  player.animator = animator;
  return player;
}

}  // namespace

void BuildStickScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a session frame nothing more of the scene is built.
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  Label(*frame->playArea, "Hint", At({0.5f, 1}, {0, -330}, {960, 120}),
        "Hold to grow the stick, let go to lay it across", 44, palette::TextLight, true);

  CreateMainCamera("camera", {0, 0, -10}, kCameraSize, palette::Night);
  BuildBackdrop();
  const float w = ViewWidth();

  auto& spawner = GameObject::Create("StandSpawner").AddComponent<StandSpawner>();
  spawner.stand = StandTemplate();
  GameObject& nearest = GameObject::Create("neareast");
  // The hinge stands 0.7 from the view's left edge, and the widest platform centred on this marker
  // begins at 1.9 - 0.84 = 1.06, so a gap always remains. Lowering kNearestFromLeft below 1.54
  // could close it.
  nearest.transform().SetPosition({-w / 2 + kNearestFromLeft, kStandY, 0});
  GameObject& farthest = GameObject::Create("farthest");
  farthest.transform().SetPosition({w / 2 - kFarthestFromRight, kStandY, 0});
  spawner.neareast = nearest;
  spawner.farthest = farthest;

  GameObject& hinge = GameObject::Create("Rotator");
  hinge.transform().SetPosition({0, kStandTop, 0});
  auto& rotator = hinge.AddComponent<Rotator>();
  // The hinge's place at the platform's right edge is worked out from this width, so it must equal
  // the template's.
  rotator.standWidth = kStandSize.x;
  // Being a child of the hinge, the stick swings around its base when the hinge turns.
  GameObject& stickObject = GameObject::Create("stick", &hinge);
  AddSprite(stickObject, art::VerticalGradient(kStickColor, kStickColor), kStick,
            {kStickWidth, kStickLength});
  // StickController takes the stick's length from this collider, so its height must equal the
  // sprite's for the player to stop at the visible tip.
  stickObject.AddComponent<BoxCollider2D>().SetSize({kStickWidth, kStickLength});
  auto& stick = stickObject.AddComponent<StickController>();
  stick.rotator = rotator;

  PlayerController& player = BuildPlayer();
  player.rotator = rotator;
  player.stick = stick;
  player.standSpawner = spawner;
  // The hinge and the player refer to each other, so this link has to wait until the player
  // exists.
  rotator.player = player;

  auto& input = GameObject::Create("OnClick").AddComponent<OnClick>();
  input.stick = stick;
  input.rotator = rotator;
  input.player = player;
}

void RegisterStickScene(SceneManager& scenes) {
  scenes.Register(kStickScene, "Stick Bridge", BuildStickScene);
}

}  // namespace games::stick
