#include "games/arcade/ridevu/scene.h"

#include <memory>

#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "games/arcade/ridevu/ball_controller.h"
#include "games/arcade/ridevu/camera_follow.h"
#include "games/arcade/ridevu/platform_spawner.h"
#include "games/arcade/ridevu/rid_evu_game.h"
#include "games/arcade/ridevu/trigger_checker.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::ridevu {
namespace {

// --- session -------------------------------------------------------------------------------

// About one diamond a second at full speed, so the last mission asks for half a minute.
const core::SessionLayout kSession{
    .gameName = "RidEvu",
    .title = "RidEvu",
    .neededScores = {5, 12, 20, 30},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 10,
    .MaxMaxTournamentScore = 40,
};

// --- world (units) -------------------------------------------------------------------------

// A tile is a square pad whose top is its origin; its pillar reaches far down.
constexpr float kTileSize = 1.2f;
constexpr float kPillarDepth = 2.5f;
constexpr float kSolidDepth = 0.5f;     // the collider under the top that the ball's ray finds
constexpr float kTriggerHeight = 0.6f;  // the trigger above the top that the ball leaves
// The trigger keeps clear of its neighbours' (the engine pairs boxes from 2 cm apart), or
// every pair of neighbouring tiles would be tested for contact at every step.
constexpr float kTriggerWidth = 0.9f;  // of the tile
constexpr float kBallRadius = 0.35f;
constexpr float kBallSpeed = 3.6f;
// A straight run-up along +x before the path the spawner lays from its first tile (at 0).
constexpr int kRunUpTiles = 3;
constexpr float kDiamondSize = 0.5f;
// Edge of the diamond's pick-up box: it reaches down into the ball's way but stays clear of the
// tile's trigger.
constexpr float kDiamondReach = 0.7f;
constexpr float kDiamondTurn = 120;  // degrees per second about y

// The camera looks down the path's middle direction from above.
constexpr Vec3 kCameraAngles{42, 45, 0};
constexpr float kCameraDistance = 19;
constexpr float kCameraFov = 40;
constexpr float kBackdropDistance = 80;
constexpr Vec2 kBackdropSize{240, 160};  // wide enough for a landscape window

constexpr Color kSkyTop = Color::Hex(0x7FD6FF), kSkyBottom = Color::Hex(0xFFD6E7);
constexpr Color kTileTop = Color::Hex(0x5EE6C1), kPillar = Color::Hex(0x2F9C95);
constexpr Color kBallColor = Color::Hex(0xFF5C8A);
constexpr Color kDiamondColor = Color::Hex(0xB197FC), kSparkle = Color::Hex(0xFFE066);

enum Order { kBackdrop = -100, kTiles = 0, kBall = 2, kDiamonds = 3, kEffects = 4 };

// --- building blocks -----------------------------------------------------------------------

// A pad with a lighter top face than its sides.
std::shared_ptr<Mesh> PillarMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    auto m = Mesh::Box({1, kPillarDepth, 1});
    m->colors.clear();
    for (const Vec3& v : m->vertices) m->colors.push_back(v.y > 0 ? kTileTop : kPillar);
    for (Vec3& v : m->vertices) v.y -= kPillarDepth / 2;
    return m;
  }();
  return mesh;
}

// Two four-sided pyramids base to base.
std::shared_ptr<Mesh> GemMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    const float r = kDiamondSize / 2, h = kDiamondSize * 0.7f;
    m->vertices = {{r, 0, 0}, {0, 0, r}, {-r, 0, 0}, {0, 0, -r}, {0, h, 0}, {0, -h, 0}};
    m->triangles = {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 1, 5, 0, 2, 5, 1, 3, 5, 2, 0, 5, 3};
    return m;
  }();
  return mesh;
}

// Turns a diamond slowly; its trigger turns with it.
class Spin : public Behaviour {
 protected:
  void Update() override { transform().Rotate({0, kDiamondTurn * Time::deltaTime(), 0}); }
};

GameObject& BuildTile(GameObject* parent) {
  GameObject& tile = GameObject::Create("platform", parent);
  tile.transform().SetLocalScale({kTileSize, 1, kTileSize});
  auto& body = tile.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  auto& solid = tile.AddComponent<BoxCollider>();
  solid.SetSize({1, kSolidDepth, 1});
  solid.SetCenter({0, -kSolidDepth / 2, 0});
  AddMesh(tile, PillarMesh(), Color::White(), kTiles);

  GameObject& trigger = GameObject::Create("TriggerChecker", &tile);
  auto& box = trigger.AddComponent<BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({kTriggerWidth, kTriggerHeight, kTriggerWidth});
  box.SetCenter({0, kTriggerHeight / 2, 0});
  trigger.AddComponent<TriggerChecker>();
  return tile;
}

GameObject& BuildDiamond(GameObject* parent) {
  GameObject& diamond = GameObject::Create("diamonds", parent);
  diamond.SetTag(BallController::kDiamondTag);
  AddMesh(diamond, GemMesh(), kDiamondColor, kDiamonds);
  auto& box = diamond.AddComponent<BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({kDiamondReach, kDiamondReach, kDiamondReach});
  diamond.AddComponent<Spin>();
  return diamond;
}

GameObject& BuildSparkle(GameObject* parent) {
  GameObject& o = GameObject::Create("particle", parent);
  auto& burst = o.AddComponent<ParticleSystem>();
  burst.MakeOneShotBurst(18, 0.6f);
  burst.startLifetime = {0.35f, 0.6f};
  burst.startSpeed = {2, 4};
  burst.startSize = {0.12f, 0.22f};
  burst.startColor = kSparkle;
  burst.startColorAlt = kDiamondColor;
  burst.gravityModifier = 0.4f;
  burst.sortingOrder = kEffects;
  return o;
}

GameObject& BuildBall() {
  GameObject& ball = GameObject::Create("ball");
  ball.SetTag(BallController::kBallTag);
  ball.transform().SetPosition({-kTileSize * kRunUpTiles, kBallRadius, 0});
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.SetRadius(kBallRadius);
  sphere.SetTrigger(true);
  AddMesh(ball, Mesh::Sphere(kBallRadius, 20), kBallColor, kBall);
  auto& controller = ball.AddComponent<BallController>();
  controller.speed = kBallSpeed;
  controller.particle = {"particle", BuildSparkle};
  return ball;
}

void BuildCamera(GameObject& ball) {
  const Quat turn = Quat::Euler(kCameraAngles);
  const Vec3 at = ball.transform().position() - turn * Vec3{0, 0, kCameraDistance};
  Camera& camera = CreateMainCamera("CameraFollow", at, turn, kCameraFov, kSkyBottom);
  camera.gameObject().AddComponent<CameraFollow>().ball = ball;
  // The sky hangs far behind everything, facing the camera.
  AddBackdrop(camera, art::VerticalGradient(kSkyTop, kSkyBottom), kBackdropDistance, kBackdropSize,
              kBackdrop);
}

}  // namespace

void BuildRidEvuScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  // The world shows instead of the session's backdrop; the hint waits for the first tap.
  core::HideSessionBackdrop(*frame);
  if (frame->inGameUi->TapToStartGo) frame->inGameUi->TapToStartGo->SetActive(true);
  // The tiles fall under the default pull whatever an earlier scene set.
  Engine::Current().Get<Physics3D>().ResetGravity();

  GameObject::Create("RidEvuGame").AddComponent<RidEvuGame>();
  auto& spawner = GameObject::Create("PlatformSpawner").AddComponent<PlatformSpawner>();
  spawner.platform = BuildTile(nullptr);
  for (int i = 1; i <= kRunUpTiles; ++i)
    BuildTile(nullptr).transform().SetPosition({-kTileSize * float(i), 0, 0});
  spawner.tile = {"platform", BuildTile};
  spawner.diamonds = {"diamonds", BuildDiamond};
  GameObject& ball = BuildBall();
  spawner.ball = ball;
  BuildCamera(ball);
}

void RegisterRidEvuScene(SceneManager& scenes) {
  scenes.Register(kRidEvuScene, "RidEvu", BuildRidEvuScene);
}

}  // namespace games::ridevu
