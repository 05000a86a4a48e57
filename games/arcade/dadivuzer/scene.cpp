/*
 * Builds the playable scene in code and hands its parts to the controller. Wheels, knives and
 * pop-ups are passed on as templates, a name with a build function, while the hit effect, the
 * icons and the first knife are made at once. The wheel table goes through WheelTemplate, which
 * hangs obstacles on the wheel as children so that they turn with it. The controller's Knife
 * template has to be set before the first knife is instantiated from it.
 */
#include "games/arcade/dadivuzer/scene.h"

#include <cmath>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/arcade/dadivuzer/dadivu_zer.h"
#include "games/arcade/dadivuzer/dadivu_zer_circle.h"
#include "games/arcade/dadivuzer/dadivu_zer_knife.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/motion.h"
#include "platform/render/palette.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

using namespace platform;
using namespace platform::ui;

namespace games::dadivuzer {

using sprites::WheelPattern;

namespace {

// --- the session --------------------------------------------------------------------------

// Each wheel pays 10 points a knife; mission 1 asks for the first wheel cleared, the later ones
// for two, three and four wheels (5 + 6 + 6 + 7 knives).
core::SessionLayout Session() {
  // The next wheel loads as a continuing reload that keeps the score.
  return {
      .gameName = "DadivuZer",
      .title = "Dadivu Zer",
      .neededScores = {50, 110, 170, 240},
      .SaveScoreAfterSceneReload = true,
      .MinMaxTournamentScore = 40,
      .MaxMaxTournamentScore = 160,
  };
}

// --- world layout (units) ----------------------------------------------------------------

constexpr Vec3 kCameraPosition{0, -0.5f, -10};
constexpr float kCameraSize = 5;
constexpr Color kSkyTop = Color::Hex(0x1B3A5C);
constexpr Color kSkyBottom = Color::Hex(0x0E1526);

constexpr float kWheelRadius = 1.1f;
// Keep this at 200 times kWheelRadius, or the drawn rim and the collider no longer agree.
constexpr int kWheelPixels = 220;            // 2.2 units at 100 pixels a unit
// With a box 1.8 high the knife's collider spans 0.8 to 2.6 units from the centre, so 0.3 of it
// lies inside the wheel's radius of 1.1.
constexpr float kStuckKnifeDistance = 1.7f;  // pivot of a knife in the wheel from its centre
// The stud straddles the rim, covering 0.92 to 1.32 units from the centre, so it sticks out where
// a thrown knife can meet it.
constexpr float kStudDistance = 1.12f;
constexpr float kStudRadius = 0.2f;
// Smaller than the 0.4 x 1.9 picture, so the ends of the guard may overlap a neighbour without
// counting as a contact.
constexpr Vec2 kKnifeBox{0.22f, 1.8f};

// Painter's order: knives behind the wheel (their blades vanish into it), studs on top.
constexpr int kOrderBackdrop = -10, kOrderKnife = 5, kOrderWheel = 10, kOrderStud = 12,
              kOrderPopUp = 40, kOrderFlash = 50;

constexpr float kFlashSeconds = 0.45f;
constexpr float kFlashAlpha = 0.45f;
constexpr float kShakeUnits = 0.12f;

// --- the icon row (design units) ---------------------------------------------------------

constexpr Vec2 kIconSize{34, 150};
// Icons 34 wide every 44 units leave gaps of 10; icon 2 has its centre at x = 50 + 88 = 138.
constexpr float kIconStep = 44;
constexpr Vec2 kIconRowStart{50, 200};  // centre of icon 0 from the bottom-left corner

// --- the wheels --------------------------------------------------------------------------

constexpr Color kWood = Color::Hex(0xD9A066), kWoodDark = Color::Hex(0x8F5A2E);
constexpr Color kOrange = Color::Hex(0xFFA94D), kOrangeDark = Color::Hex(0xD9480F);
constexpr Color kStone = Color::Hex(0xB8BEC8), kStoneDark = Color::Hex(0x6B7280);
constexpr Color kLime = Color::Hex(0xA9E34B), kLimeDark = Color::Hex(0x2B8A3E);
constexpr Color kPlum = Color::Hex(0xD0A2F7), kPlumDark = Color::Hex(0x7048E8);
constexpr Color kIce = Color::Hex(0xC5F6FA), kIceDark = Color::Hex(0x1C7ED6);
constexpr Color kCherry = Color::Hex(0xFFF5F5), kCherryDark = Color::Hex(0xE03131);
constexpr Color kGold = Color::Hex(0xFFE066), kGoldDark = Color::Hex(0xB07D00);
constexpr Color kNight = Color::Hex(0x748FFC), kNightDark = Color::Hex(0x1E1B4B);

// --- building blocks ---------------------------------------------------------------------

Rigidbody2D& KinematicBody(GameObject& o) {
  auto& body = o.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  return body;
}

// Where a thing at `degrees` round the wheel (0 at the bottom, counter-clockwise) sits.
Vec3 AroundWheel(float degrees, float distance) {
  float a = degrees * mathf::Deg2Rad;
  // At 0 degrees this is straight below the centre, at 90 it is (distance, 0, 0) on the right, and
  // at 180 it is the top.
  return {distance * std::sin(a), -distance * std::cos(a), 0};
}

// A knife already in the wheel: an obstacle that turns with it and bursts away with it.
void StuckKnife(GameObject& wheel, float degrees, int index) {
  // It gets neither the wheel's tag nor a DadivuZer_Knife component: a thrown knife that touches
  // it takes the failing path, and it does not react to contacts itself.
  auto& knife = GameObject::Create("StuckKnife" + std::to_string(index), &wheel);
  knife.transform().SetLocalPosition(AroundWheel(degrees, kStuckKnifeDistance));
  // Turning the knife by the same angle as its place keeps the tip towards the centre: upright at
  // the bottom, upside down at the top.
  knife.transform().SetLocalEulerAngles({0, 0, degrees});
  AddSprite(knife, sprites::Knife(), kOrderKnife);
  KinematicBody(knife);
  auto& box = knife.AddComponent<BoxCollider2D>();
  box.SetSize(kKnifeBox);
  box.SetTrigger(true);
}

void StudOnWheel(GameObject& wheel, float degrees, int index) {
  auto& stud = GameObject::Create("Stud" + std::to_string(index), &wheel);
  stud.transform().SetLocalPosition(AroundWheel(degrees, kStudDistance));
  // Twice the radius at 100 pixels a unit: 0.2 gives a picture 40 pixels across, matching the
  // collider below.
  AddSprite(stud, sprites::Stud(int(kStudRadius * 200)), kOrderStud);
  KinematicBody(stud);
  auto& circle = stud.AddComponent<CircleCollider2D>();
  circle.SetRadius(kStudRadius);
  circle.SetTrigger(true);
}

// The thrown knife: kinematic with a solid box, so it moves only by its set velocity and meets
// the triggers of the wheel and of what sits on it.
GameObject& BuildKnife(GameObject* parent) {
  auto& knife = GameObject::Create("Knife", parent);
  AddSprite(knife, sprites::Knife(), kOrderKnife);
  auto& body = KinematicBody(knife);
  knife.AddComponent<BoxCollider2D>().SetSize(kKnifeBox);
  // The knife script needs this reference to stop the body when it sticks and to make it dynamic
  // when it fails.
  knife.AddComponent<DadivuZer_Knife>().RB = body;
  return knife;
}

Template KnifeTemplate() { return {"Knife", BuildKnife}; }

// "+10" drifting out of the wheel; its body takes the impulse, gravity leaves it alone.
Template AddScoreTextTemplate() {
  return {"AddScoreText", [](GameObject* parent) -> GameObject& {
            auto& popUp = GameObject::Create("AddScoreText", parent);
            auto& sprite = AddSprite(popUp, sprites::PlusTen(), kOrderPopUp);
            sprite.size = {0.8f, 0.36f};
            popUp.AddComponent<Rigidbody2D>().SetGravityScale(0);
            return popUp;
          }};
}

void BuildBackdrop() {
  auto& sky = GameObject::Create("Backdrop");
  // Centred on the camera's height rather than on the origin, so the gradient fills the view
  // evenly above and below.
  sky.transform().SetPosition({0, kCameraPosition.y, 5});
  AddSprite(sky, art::VerticalGradient(kSkyTop, kSkyBottom), kOrderBackdrop, {12, 12});
  auto& glow = GameObject::Create("WheelGlow");
  glow.transform().SetPosition({0, DadivuZer::kCircleHeight, 4});
  AddSprite(glow, art::Glow(128), kOrderBackdrop + 1, {5, 5}, Color::Hex(0x66D9E8, 0.35f));
}

// A red flash over the play field with a short shake of the camera.
Animator& BuildHitEffect(Camera& camera) {
  auto& o = GameObject::Create("HitEffect");
  o.transform().SetPosition({0, kCameraPosition.y, -1});
  auto& flash = AddSprite(o, art::Glow(128), kOrderFlash, {}, palette::Danger.WithAlpha(0));
  flash.size = {14, 14};
  auto& anim = o.AddComponent<Animator>();
  // The animator calls the lambdas after this function has returned, so they hold Refs and test
  // each one before using it.
  Ref<SpriteRenderer> flashRef(flash);
  Ref<Camera> cameraRef(camera);
  // Clears the flash and puts the camera back exactly where it belongs. Both states use it, so the
  // shake leaves no offset behind.
  auto settle = [flashRef, cameraRef] {
    if (flashRef) flashRef->color = palette::Danger.WithAlpha(0);
    if (cameraRef) cameraRef->transform().SetPosition(kCameraPosition);
  };
  anim.AddState({"Idle", 1, true, settle, nullptr, nullptr});
  anim.AddState({DadivuZer::kHitState, kFlashSeconds, false, nullptr,
                 [flashRef, cameraRef](float t) {
                   // At t = 0.25 fade is 0.75 and the flash's alpha about 0.34. From t = 1 on fade
                   // stays 0, where 1 - t would turn negative and reverse the shake.
                   float fade = t < 1 ? 1 - t : 0;
                   if (flashRef) flashRef->color = palette::Danger.WithAlpha(kFlashAlpha * fade);
                   // The sine makes about six swings while t runs from 0 to 1, shrinking with
                   // fade. With reduced motion the camera stays still but the flash is kept.
                   float shake =
                       motion::Reduced() ? 0 : kShakeUnits * fade * std::sin(t * 40);
                   if (cameraRef)
                     cameraRef->transform().SetPosition(kCameraPosition + Vec3{shake, 0, 0});
                 },
                 settle});
  anim.AddTransition({DadivuZer::kHitState, "Idle", {}, true});
  return anim;
}

// Creates all kIconCount icons whatever the wheel's knife count. Index order is left to right, and
// the controller receives the list in that order.
std::vector<Ref<Image>> BuildIconRow(GameObject& playArea) {
  auto& row = Node(playArea, "KnivesAmmo", Fill());
  std::vector<Ref<Image>> icons;
  for (int i = 0; i < DadivuZer::kIconCount; ++i) {
    Place place{{0, 0},
                {0, 0},
                {0.5f, 0.5f},
                {kIconRowStart.x + kIconStep * float(i), kIconRowStart.y},
                kIconSize};
    auto& icon = Icon(row, "KnifeIcon" + std::to_string(i), place, sprites::Knife());
    icons.emplace_back(icon);
  }
  return icons;
}

}  // namespace

const std::vector<WheelLayout>& Wheels() {
  // Columns are knife count, pattern, light and dark colour, then the angles of stuck knives and
  // of studs. Counts must stay within 0 to 10. The first four also fix the needed scores in
  // Session: running totals of 5, 11, 17 and 24 knives give 50, 110, 170 and 240. No angle sits at
  // 0, where the first knife arrives; the nearest is 350, ten degrees off.
  static const std::vector<WheelLayout> wheels{
      {5, WheelPattern::Rings, kWood, kWoodDark, {}, {}},
      {6, WheelPattern::Segments, kOrange, kOrangeDark, {}, {}},
      {6, WheelPattern::Rings, kStone, kStoneDark, {90, 270}, {}},
      {7, WheelPattern::Target, kLime, kLimeDark, {}, {60, 180, 300}},
      {8, WheelPattern::Segments, kPlum, kPlumDark, {120, 240}, {60, 300}},
      {8, WheelPattern::Rings, kIce, kIceDark, {45, 135, 225, 315}, {}},
      {9, WheelPattern::Target, kCherry, kCherryDark, {100, 220, 340}, {40, 160, 280}},
      {10, WheelPattern::Segments, kGold, kGoldDark, {80, 170, 260, 350}, {125, 305}},
      {10, WheelPattern::Rings, kNight, kNightDark, {60, 130, 200, 270, 340}, {95, 235}},
  };
  return wheels;
}

Template WheelTemplate(const std::string& name, const WheelLayout& layout) {
  // Name and layout are captured by copy, since the wheel may be built long after the caller's
  // vector is gone.
  return {name, [name, layout](GameObject* parent) -> GameObject& {
            auto& wheel = GameObject::Create(name, parent);
            // This tag is what lets a thrown knife stick; without it the knife would treat the
            // wheel as an obstacle and fail.
            wheel.SetTag(DadivuZer_Knife::kCircleTag);
            wheel.transform().SetPosition({0, DadivuZer::kCircleHeight, 0});
            AddSprite(wheel,
                      sprites::Wheel(layout.pattern, layout.light, layout.dark, kWheelPixels),
                      kOrderWheel);
            auto& circle = wheel.AddComponent<DadivuZer_Circle>();
            circle.AmmoCount = layout.ammoCount;
            circle.CircleRB = KinematicBody(wheel);
            auto& collider = wheel.AddComponent<CircleCollider2D>();
            collider.SetRadius(kWheelRadius);
            collider.SetTrigger(true);
            for (size_t i = 0; i < layout.knifeAngles.size(); ++i)
              StuckKnife(wheel, layout.knifeAngles[i], int(i));
            for (size_t i = 0; i < layout.studAngles.size(); ++i)
              StudOnWheel(wheel, layout.studAngles[i], int(i));
            return wheel;
          }};
}

void BuildDadivuZerScene(Scene& scene) { BuildDadivuZerScene(scene, Wheels()); }

void BuildDadivuZerScene(Scene& scene, const std::vector<WheelLayout>& wheels) {
  auto frame = core::BuildSessionFrame(scene, Session());
  // Without a frame nothing of the game is built, as the icon row needs the frame's play area.
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  // Gravity matters to a failed knife, which turns dynamic and drops away. Waiting and flying
  // knives are kinematic, and the pop-up has a gravity scale of 0.
  Engine::Current().Get<Physics2D>().SetGravity({0, -9.81f});

  Camera& camera = CreateMainCamera("Main Camera", kCameraPosition, kCameraSize, kSkyBottom);
  BuildBackdrop();

  auto& controller = GameObject::Create("DadivuZer").AddComponent<DadivuZer>();
  // List order is level order, while the names count from 1: wheels[0] becomes "Circle1".
  for (size_t i = 0; i < wheels.size(); ++i)
    controller.Levels.push_back(WheelTemplate("Circle" + std::to_string(i + 1), wheels[i]));
  controller.Knife = KnifeTemplate();
  controller.AddScoreText = AddScoreTextTemplate();
  controller.HitEffectAnim = BuildHitEffect(camera);
  controller.KnivesAmmoSprites = BuildIconRow(*frame->playArea);
  GameObject& firstKnife =
      Instantiate(controller.Knife, {0, DadivuZer::kReadyHeight, 0}, Quat::Identity());
  // BuildKnife adds the body, so the lookup finds one. The controller starts out holding this
  // knife's body.
  controller.KnifeRb = firstKnife.GetComponent<Rigidbody2D>();
}

void RegisterDadivuZerScene(SceneManager& scenes) {
  // Goes through the overload without a list, so the registered scene uses the wheels from
  // Wheels().
  scenes.Register(kBuildIndex, "Dadivu Zer", [](Scene& scene) { BuildDadivuZerScene(scene); });
}

}  // namespace games::dadivuzer
