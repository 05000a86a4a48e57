#include "games/arcade/applepen/scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/session/session_frame.h"
#include "games/arcade/applepen/apple_pen_art.h"
#include "games/arcade/applepen/apple_pen_fruit.h"
#include "games/arcade/applepen/apple_pen_generate_enemies.h"
#include "games/arcade/applepen/apple_pen_pen.h"
#include "games/arcade/applepen/apple_pen_player.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace games::applepen {

namespace {

// --- the session --------------------------------------------------------------------------

// A point a fruit; each hit makes the sweep a little quicker, so the later missions ask for
// steady aim at speed.
const core::SessionLayout kSession{
    .gameName = "ApplePen",
    .title = "Apple Pen",
    .neededScores = {5, 10, 15, 20},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 4,
    .MaxMaxTournamentScore = 24,
};

// --- world layout (units) ----------------------------------------------------------------

constexpr float kCameraSize = 5;
constexpr Color kSkyTop = Color::Hex(0x4FC3F7);
constexpr Color kSkyBottom = Color::Hex(0xB3E5FC);
constexpr Color kGrassTop = Color::Hex(0x7CB342);
constexpr Color kGrassBottom = Color::Hex(0x33691E);

// Fruits appear at a random height between these, just outside the field on either side, and
// sweep between the ends of their line.
constexpr float kFruitLowest = 0.3f, kFruitHighest = 2.2f;
constexpr float kSpawnLeft = -3.4f, kSpawnRight = 3.4f;
constexpr float kSweepLeft = -2.1f, kSweepRight = 2.1f;
constexpr float kFruitScale = 0.55f;
// Collider outline radii of the fruit pictures, pixels / 100 before the template's scale.
constexpr float kAppleRadius = 1.0f;
constexpr Vec2 kPineappleRadii{0.8f, 0.96f};
constexpr float kPineappleCentreY = -0.28f;

// Pens leave the thrower below the fruits; the border spans the field under the session strip.
constexpr Vec3 kThrowPoint{0, -3.0f, 0};
constexpr int kSpeedPen = 900;  // 15 units per second at 60 frames per second
constexpr Vec2 kPenBox{0.2f, 1.36f};
constexpr float kBorderY = 3.45f;
constexpr float kBorderWidth = 24;  // wider than any window's field
constexpr float kTapeTile = 0.64f;

enum Order { kSky = -100, kHills = -90, kBorder = -5, kPen = 2, kFruit = 5 };

// --- building blocks ---------------------------------------------------------------------

// An outline of `corners` points on an ellipse, for a fruit's trigger.
std::vector<Vec2> EllipseOutline(Vec2 radii, float centreY, int corners = 12) {
  std::vector<Vec2> points;
  for (int i = 0; i < corners; ++i) {
    float a = float(i) * 2 * mathf::Pi / float(corners);
    points.push_back({radii.x * std::cos(a), centreY + radii.y * std::sin(a)});
  }
  return points;
}

// A fruit template: a kinematic body with a trigger outline; its copies are named as the
// engine names copies, which the fruit reads to pick its "dead" picture.
Template FruitTemplate(const std::string& name, PictureRef picture, std::vector<Vec2> outline) {
  return {name, [name, picture, outline](GameObject* parent) -> GameObject& {
            auto& fruit = GameObject::Create(name + "(Clone)", parent);
            fruit.transform().SetLocalScale({kFruitScale, kFruitScale, 1});
            AddSprite(fruit, picture, kFruit);
            fruit.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
            auto& trigger = fruit.AddComponent<PolygonCollider2D>();
            trigger.SetPoints(outline);
            trigger.SetTrigger(true);
            auto& script = fruit.AddComponent<ApplePen_Fruit>();
            script.leftPosition = kSweepLeft;
            script.rightPosition = kSweepRight;
            return fruit;
          }};
}

Template PenTemplate() {
  return {"Pen", [](GameObject* parent) -> GameObject& {
            auto& pen = GameObject::Create("Pen(Clone)", parent);
            pen.SetTag(ApplePen_Fruit::kPenTag);
            AddSprite(pen, sprites::Pen(), kPen);
            auto& body = pen.AddComponent<Rigidbody2D>();
            body.SetBodyType(RigidbodyType2D::Kinematic);  // the throw makes it dynamic
            body.SetGravityScale(0);                       // it flies straight up
            body.SetFreezeRotation(true);
            pen.AddComponent<BoxCollider2D>().SetSize(kPenBox);
            pen.AddComponent<ApplePen_Pen>();
            return pen;
          }};
}

// Sky, soft clouds and a meadow under the thrower.
void BuildBackdrop() {
  auto& sky = GameObject::Create("Backdrop");
  sky.transform().SetPosition({0, 0, 5});
  AddSprite(sky, art::VerticalGradient(kSkyTop, kSkyBottom), kSky, {30, 2 * kCameraSize});
  const struct {
    Vec3 at;
    Vec2 size;
  } clouds[] = {{{-1.6f, 2.6f, 4}, {2.6f, 1.1f}},
                {{1.9f, 1.2f, 4}, {2.2f, 0.9f}},
                {{-0.6f, -0.6f, 4}, {1.8f, 0.7f}}};
  for (const auto& c : clouds) {
    auto& cloud = GameObject::Create("Cloud", &sky);
    cloud.transform().SetPosition(c.at);
    AddSprite(cloud, art::Glow(128), kSky + 1, c.size).color = Color::White().WithAlpha(0.8f);
  }
  auto& meadow = GameObject::Create("Meadow", &sky);
  meadow.transform().SetPosition({0, -4.1f, 4});
  AddSprite(meadow, art::VerticalGradient(kGrassTop, kGrassBottom), kHills, {30, 2.2f});
  auto& hill = GameObject::Create("Hill", &sky);
  hill.transform().SetPosition({0, -3.2f, 4});
  AddSprite(hill, art::Circle(128), kHills, {6, 1.4f}).color = kGrassTop;
}

// A strip of hazard tape that ends the attempt when a pen reaches it.
void BuildBorder() {
  auto& border = GameObject::Create("Border");
  border.SetTag(ApplePen_Pen::kBorderTag);
  border.transform().SetPosition({0, kBorderY, 0});
  border.AddComponent<BoxCollider2D>().SetSize({kBorderWidth, kTapeTile / 2});
  const int tiles = int(kBorderWidth / kTapeTile);
  for (int i = 0; i < tiles; ++i) {
    auto& tile = GameObject::Create("Tape", &border);
    tile.transform().SetLocalPosition({(float(i) - float(tiles - 1) / 2) * kTapeTile, 0, 0});
    AddSprite(tile, sprites::HazardTape(), kBorder);
  }
}

void BuildSpawner() {
  auto& spawner =
      GameObject::Create("ApplePen_GenerateEnemies").AddComponent<ApplePen_GenerateEnemies>();
  spawner.minPosYFruit = kFruitLowest;
  spawner.maxPosYFruit = kFruitHighest;
  spawner.minPosXFruit = kSpawnLeft;
  spawner.maxPosXFruit = kSpawnRight;
  spawner.fruits = {
      FruitTemplate("Apple", sprites::Apple(), EllipseOutline({kAppleRadius, kAppleRadius}, 0)),
      FruitTemplate("Pinapple", sprites::Pineapple(),
                    EllipseOutline(kPineappleRadii, kPineappleCentreY))};
}

// The thrower and its throw point, where a pen waits ready to show where the next one leaves.
void BuildPlayer() {
  auto& player = GameObject::Create("ApplePen_Player").AddComponent<ApplePen_Player>();
  player.speedPen = kSpeedPen;
  player.penTemplate = PenTemplate();
  auto& point = GameObject::Create("positionPen", &player.gameObject());
  point.transform().SetPosition(kThrowPoint);
  AddSprite(point, sprites::Pen(), kPen);
  player.positionPen = point.transform();
}

}  // namespace

void BuildApplePenScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  Engine::Current().Get<Physics2D>().SetGravity({0, -9.81f});

  CreateMainCamera("Main Camera", {0, 0, -10}, kCameraSize, kSkyBottom);
  BuildBackdrop();
  BuildBorder();
  BuildSpawner();
  BuildPlayer();
}

void RegisterApplePenScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Apple Pen", BuildApplePenScene);
}

}  // namespace games::applepen
