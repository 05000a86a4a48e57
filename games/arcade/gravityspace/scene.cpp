/*
 * Assembles the playable scene from code: a camera that carries the sky, floor and ceiling, the
 * spaceman, the course and its gates. The builders return references that BuildGravitySpaceScene
 * wires together, so the camera exists before the spaceman and course that follow it, and the
 * course before the gates whose triggers report to it. Gates are built with their parts unplaced;
 * the course arranges them when it starts. The sizes and heights here have to agree with the block
 * and star heights used by the course.
 */
#include "games/arcade/gravityspace/scene.h"

#include <string>

#include "core/session/session_frame.h"
#include "games/arcade/gravityspace/gravity_space_art.h"
#include "games/arcade/gravityspace/gravity_space_course.h"
#include "games/arcade/gravityspace/gravity_space_spaceman.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace games::gravityspace {

namespace {

// --- the session --------------------------------------------------------------------------

// A point a star: one waits at every gate, on the side its hazards leave free.
const core::SessionLayout kSession{
    .gameName = "GravitySpace",
    .title = "Gravity Space",
    .neededScores = {5, 10, 15, 20},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 3,
    .MaxMaxTournamentScore = 25,
};

// --- world layout (units) ----------------------------------------------------------------

constexpr float kCameraSize = 5;
// Standing exactly on the floor: its top is at -4 + 0.5 = -3.5, and half the box's height is 0.4,
// giving -3.1. Change this together with kFloorY, kBandHeight or kSpacemanBox.
constexpr Vec3 kSpacemanStart{0, -3.1f, 0};
constexpr Vec2 kSpacemanBox{0.5f, 0.8f};
constexpr Vec2 kFigureSize{0.6f, 0.9f};
// Gives a pull of 9.81 * 1.6, about 15.7 units per second squared. His centre has 6 units to
// cross, from -3.1 to 2.9, which without drag takes about 0.87 seconds, or 1.75 units of running.
// Weigh this against the course's kStaggerX of 2.2 before changing it.
constexpr float kGravityScale = 1.6f;

constexpr Color kSpaceTop = Color::Hex(0x0B0F2E);
constexpr Color kSpaceBottom = Color::Hex(0x1B0B3A);

// Floor and ceiling ride with the camera, wider than any window's field.
constexpr float kBandWidth = 30, kBandHeight = 1;
constexpr float kFloorY = -4.0f, kCeilY = 3.8f;

// The course: gates from x = kFirstGateX on, kGateSpacing apart.
constexpr int kGateCount = 5;
constexpr float kFirstGateX = 6;
// The trigger is smaller than the picture, so grazing the outer 0.07 units at a side does no harm.
// The height of 1.3 matches the course's block centres: -2.85 - 0.65 = -3.5 is the floor's top and
// 2.65 + 0.65 = 3.3 the ceiling's underside.
constexpr Vec2 kBlockSize{0.6f, 1.3f}, kBlockTrigger{0.46f, 1.1f};
// The radius lies between the drawn body, 0.25, and the spike tips, about 0.39, so the tips alone
// don't hurt.
constexpr float kMineSize = 0.8f, kMineRadius = 0.3f;
constexpr float kStarSize = 0.6f, kStarRadius = 0.3f;

// Sorting orders, back to front; the burst is drawn over the figure it replaces.
enum Order {
  kSky = -100,
  kStars = -95,
  kGlow = -90,
  kBands = -5,
  kLamps = -4,
  kHazards = 2,
  kPickups = 3,
  kFigure = 5,
  kBurst = 6
};

// --- building blocks ---------------------------------------------------------------------

GameObject& Child(GameObject* parent, const std::string& name, Vec3 local) {
  // With a null parent the object is a root, and `local` is then its world position.
  auto& o = GameObject::Create(name, parent);
  o.transform().SetLocalPosition(local);
  return o;
}

// A trigger that tells the course when the spaceman meets it.
template <class Item>
void Trigger(GameObject& o, Collider2D& collider, GravitySpace_Course& course) {
  // As a trigger it reports contact without blocking, so the spaceman runs through stars and
  // hazards instead of being stopped by them.
  collider.SetTrigger(true);
  o.AddComponent<Item>().Course = course;
}

void Band(GameObject& camera, const char* name, float y, bool floor) {
  // Depth 10 from a camera at -10 puts the band at world depth 0, level with the spaceman.
  auto& band = Child(&camera, name, {0, y, 10});
  Color edge = Color::Hex(0x7E57C2), deep = Color::Hex(0x1A1036);
  // The bright edge colour faces the field: at the top of the floor, at the bottom of the ceiling.
  AddSprite(band, art::VerticalGradient(floor ? edge : deep, floor ? deep : edge), kBands,
            {kBandWidth, kBandHeight});
  // Solid, unlike the gates' colliders: this is what he lands on after a flip. Being a child of
  // the camera, it stays under him however far he runs.
  auto& box = band.AddComponent<BoxCollider2D>();
  box.SetSize({kBandWidth, kBandHeight});
  box.SetFriction(0);
}

// The camera with the sky, the floor and the ceiling riding along.
Camera& BuildCamera() {
  // The same lead and depth that the spaceman's FixedUpdate keeps, so the view doesn't jump when
  // the run begins.
  const Vec3 at{kSpacemanStart.x + GravitySpace_Spaceman::kCameraLead, 0, -10};
  Camera& camera = CreateMainCamera("CameraTr", at, kCameraSize, kSpaceBottom);
  GameObject& o = camera.gameObject();
  auto& sky = Child(&o, "Sky", {0, 0, 30});
  AddSprite(sky, art::VerticalGradient(kSpaceTop, kSpaceBottom), kSky, {40, 2 * kCameraSize});
  // Three pictures, each 6 wide and set 6 apart, join into one field from -9 to 9 around the
  // camera.
  for (float x : {-6.0f, 0.0f, 6.0f})
    AddSprite(Child(&sky, "Stars", {x, 0, 0}), sprites::StarField(), kStars, {6, 10});
  AddSprite(Child(&sky, "Nebula", {2.5f, 1.5f, 0}), art::Glow(128), kGlow, {8, 6},
            Color::Hex(0xE040FB, 0.18f));
  Band(o, "Floor", kFloorY, true);
  Band(o, "Ceiling", kCeilY, false);
  return camera;
}

// Builds one gate with the parts for all the layouts; the course shows those it needs. Gate 0
// stands at x = 6, gate 4 at 6 + 4 * 4.5 = 24. The lamps sit half a spacing before the gate, so
// they stay evenly spaced when gates are moved ahead.
GameObject& BuildGate(int index, GravitySpace_Course& course) {
  auto& gate = Child(nullptr, "Gate[" + std::to_string(index) + "]",
                     {kFirstGateX + float(index) * GravitySpace_Course::kGateSpacing, 0, 0});
  // The course finds parts by these names, and skips a part it can't find, so a renamed child
  // would silently stay unarranged.
  for (const char* name : {"FloorBlock", "CeilBlock"}) {
    auto& block = Child(&gate, name, {});
    auto& sprite = AddSprite(block, sprites::SpikedBlock(), kHazards, kBlockSize);
    sprite.flipY = name[0] == 'C';  // spikes towards the field
    auto& box = block.AddComponent<BoxCollider2D>();
    box.SetSize(kBlockTrigger);
    Trigger<GravitySpace_Obstacle>(block, box, course);
  }
  auto& mine = Child(&gate, "Mine", {});
  AddSprite(mine, sprites::Mine(), kHazards, {kMineSize, kMineSize});
  auto& mineCircle = mine.AddComponent<CircleCollider2D>();
  mineCircle.SetRadius(kMineRadius);
  Trigger<GravitySpace_Obstacle>(mine, mineCircle, course);

  auto& star = Child(&gate, "Star", {});
  AddSprite(star, art::StarShape(5, 128), kPickups, {kStarSize, kStarSize}, palette::Star);
  // A child of the star, so it vanishes and returns with it; one order lower keeps it behind the
  // star.
  AddSprite(Child(&star, "Glow", {}), art::Glow(64), kPickups - 1, {1.2f, 1.2f},
            palette::Star.WithAlpha(0.35f));
  auto& starCircle = star.AddComponent<CircleCollider2D>();
  starCircle.SetRadius(kStarRadius);
  Trigger<GravitySpace_Pickup>(star, starCircle, course);

  // Lamps on the floor and ceiling show the run's pace.
  for (float y : {kFloorY + kBandHeight / 2, kCeilY - kBandHeight / 2})
    AddSprite(Child(&gate, "Lamp", {-GravitySpace_Course::kGateSpacing / 2, y, 0}), art::Glow(64),
              kLamps, {0.5f, 0.25f}, Color::Hex(0x18FFFF, 0.8f));
  return gate;
}

ParticleSystem& BuildCrashBurst() {
  auto& burst = GameObject::Create("CrashPS").AddComponent<ParticleSystem>();
  // Waits for the course's Crash, which first moves it to the spaceman and then plays it.
  burst.playOnAwake = false;
  burst.MakeOneShotBurst(40, 0.6f);
  burst.startSpeed = {1.5f, 5};
  burst.startLifetime = {0.4f, 1.0f};
  burst.startSize = {0.1f, 0.25f};
  burst.startColor = Color::Hex(0xFFFFFF);
  burst.startColorAlt = Color::Hex(0xFFB300);
  burst.endSize = 0.3f;
  burst.picture = art::Circle(32);
  burst.sortingOrder = kBurst;
  return burst;
}

GravitySpace_Spaceman& BuildSpaceman() {
  auto& o = Child(nullptr, "GravitySpace_Spaceman", kSpacemanStart);
  auto& rb = o.AddComponent<Rigidbody2D>();
  rb.SetGravityScale(kGravityScale);
  // Contacts must not tip him over; turning upside down is done by scaling the figure alone.
  rb.SetFreezeRotation(true);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize(kSpacemanBox);
  box.SetFriction(0);
  // The figure is a separate child, so flipping its scale leaves the collider untouched, and a
  // crash can hide it while the spaceman's own object stays active.
  auto& figure = Child(&o, "Body", {});
  AddSprite(figure, sprites::Spaceman(), kFigure, kFigureSize);
  auto& man = o.AddComponent<GravitySpace_Spaceman>();
  man.rb = rb;
  man.Body = figure.transform();
  return man;
}

}  // namespace

void BuildGravitySpaceScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  // World gravity stays downward for the whole run; a flip changes the sign of the spaceman's own
  // gravity scale instead.
  Engine::Current().Get<Physics2D>().SetGravity({0, -9.81f});

  Camera& camera = BuildCamera();
  GravitySpace_Spaceman& man = BuildSpaceman();
  man.CameraTr = camera.transform();
  auto& course = GameObject::Create("GravitySpace_Course").AddComponent<GravitySpace_Course>();
  course.Spaceman = man;
  course.CameraTr = camera.transform();
  course.CrashPS = BuildCrashBurst();
  // Added in order of rising x, which the course relies on to know where its last gate stands.
  for (int i = 0; i < kGateCount; ++i) course.Gates.emplace_back(BuildGate(i, course));
}

void RegisterGravitySpaceScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Gravity Space", BuildGravitySpaceScene);
}

}  // namespace games::gravityspace
