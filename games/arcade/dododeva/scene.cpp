#include "games/arcade/dododeva/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "games/arcade/dododeva/dodod_eva_ball.h"
#include "games/arcade/dododeva/dodod_eva_manager.h"
#include "platform/math/mathf.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/easing.h"

using namespace platform;

namespace games::dododeva {
namespace {

// --- session -------------------------------------------------------------------------------

// A point a hop; the rhythm quickens with every landing, so fifty in a row takes a steady hand.
const core::SessionLayout kSession{
    .gameName = "DododEva",
    .title = "Dodod Eva",
    .neededScores = {10, 20, 35, 50},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 10,
    .MaxMaxTournamentScore = 60,
};

// --- world (units) -------------------------------------------------------------------------

// The first tile is made at depth 32 while the ball lands on the rows at multiples of 7, so a
// tile's pad sits this far ahead of its origin.
constexpr float kPadAhead = 3;
constexpr Vec3 kPadSize{2.4f, 0.1f, 2.4f};
constexpr float kPadDepthLook = 0.35f;  // the drawn slab is thicker than its collider
// The rows laid in the scene: the ball's start pad at depth 0, then one a hop up to PrevZ.
constexpr float kFirstStartTile = -kPadAhead;
constexpr int kStartTiles = 5;
constexpr float kStartTileX[kStartTiles] = {0, 0.8f, -0.6f, 1.4f, -1.2f};
constexpr float kBallRadius = 0.4f;

// Tiles rise into place and sink away once landed on.
constexpr float kRiseSeconds = 0.35f, kRiseDepth = 2.5f;
constexpr float kSinkSeconds = 0.6f, kSinkDepth = 4;

// The camera follows from behind and above, catching up sideways.
constexpr Vec3 kCameraOffset{0, 5.5f, -10};
constexpr float kCameraPitch = 26;
constexpr float kCameraFov = 55;
constexpr float kCameraSideRate = 4;      // share of the way per second
constexpr float kCameraSideShare = 0.6f;  // of the ball's x
constexpr float kBackdropDistance = 90;
constexpr Vec2 kBackdropSize{300, 200};  // wide enough for a landscape window

constexpr Color kSkyTop = Color::Hex(0x3B2A8F), kSkyBottom = Color::Hex(0xFF8FAB);
constexpr Color kBallColor = Color::Hex(0xFFF3BF);
constexpr Color kPadSide = Color::Hex(0x9A9AB0);
const std::vector<Color> kTileColors{Color::Hex(0x4DABF7), Color::Hex(0x69DB7C),
                                     Color::Hex(0xFFD43B), Color::Hex(0xFF922B),
                                     Color::Hex(0xF06595), Color::Hex(0x9775FA)};

enum Order { kBackdrop = -100, kTiles = 0, kBall = 2 };

// --- building blocks -----------------------------------------------------------------------

// Keeps the camera behind the ball: the ball's depth at once, a share of its x smoothly; the
// height stays.
class ChaseCamera : public Behaviour {
 public:
  Ref<GameObject> ball;

 protected:
  void LateUpdate() override {
    if (!ball) return;
    const Vec3 b = ball->transform().position(), from = transform().position();
    const float c = mathf::Clamp01(kCameraSideRate * Time::deltaTime());
    const float x = from.x + (b.x * kCameraSideShare - from.x) * c;
    transform().SetPosition({x, from.y, b.z + kCameraOffset.z});
  }
};

// The pad's look: a slab whose top stands at the collider's top.
std::shared_ptr<Mesh> PadMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    auto m = Mesh::Box({kPadSize.x, kPadDepthLook, kPadSize.z});
    // A bright top over darker sides; the band colour tints both.
    m->colors.clear();
    for (const Vec3& v : m->vertices) m->colors.push_back(v.y > 0 ? Color::White() : kPadSide);
    for (Vec3& v : m->vertices) v.y += kPadSize.y / 2 - kPadDepthLook / 2;
    return m;
  }();
  return mesh;
}

// "StartAnim" lifts the pad from below into place; "FinishAnim" sinks it out of sight. The pad
// stays kPadAhead world units ahead of the tile's origin at any scale of the tile.
void AddTileAnimations(GameObject& tile, GameObject& pad) {
  auto& anim = tile.AddComponent<Animator>();
  Ref<GameObject> look(pad);
  auto place = [look](float depth) {
    if (!look) return;
    const float scale = look->transform().parent()->localScale().z;
    look->transform().SetLocalPosition({0, -depth, kPadAhead / scale});
  };
  anim.AddState({"Idle", 1, true, [place] { place(0); }, nullptr, nullptr});
  anim.AddState({"Rise", kRiseSeconds, false, [place] { place(kRiseDepth); },
                 [place](float t) {
                   place(kRiseDepth * (1 - Easing::Evaluate(Ease::OutBack, mathf::Clamp01(t))));
                 },
                 nullptr});
  anim.AddState(
      {"Sink", kSinkSeconds, false, nullptr,
       [place](float t) { place(kSinkDepth * Easing::Evaluate(Ease::InQuad, mathf::Clamp01(t))); },
       [look] {
         if (look) look->SetActive(false);
       }});
  anim.AddTransition({"", "Rise", {{DododEva_Manager::kStartAnim}}, false});
  anim.AddTransition({"Rise", "Idle", {}, true});
  anim.AddTransition({"", "Sink", {{DododEva_Manager::kFinishAnim}}, false});
}

// The tile: its origin where the manager makes it, its pad (look and collider) ahead of it.
GameObject& BuildTile(GameObject* parent) {
  GameObject& tile = GameObject::Create("Tile", parent);
  GameObject& pad = GameObject::Create("Pad", &tile);
  pad.SetTag(DododEva_Manager::kBlockTag);
  pad.transform().SetLocalPosition({0, 0, kPadAhead});
  pad.AddComponent<BoxCollider>().SetSize(kPadSize);
  AddMesh(pad, PadMesh(), kTileColors.front(), kTiles);
  AddTileAnimations(tile, pad);
  return tile;
}

DododEva_Ball& BuildBall() {
  GameObject& ball = GameObject::Create("DododEva_Ball");
  ball.transform().SetPosition({0, -2.939f, 0});
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.SetRadius(kBallRadius);
  sphere.SetTrigger(true);
  AddMesh(ball, Mesh::Sphere(kBallRadius, 20), kBallColor, kBall);

  return ball.AddComponent<DododEva_Ball>();
}

void BuildCamera(GameObject& ball) {
  const Quat pitch = Quat::Euler({kCameraPitch, 0, 0});
  Camera& camera = CreateMainCamera("Main Camera", kCameraOffset, pitch, kCameraFov, kSkyBottom);
  camera.gameObject().AddComponent<ChaseCamera>().ball = ball;
  AddBackdrop(camera, art::VerticalGradient(kSkyTop, kSkyBottom), kBackdropDistance, kBackdropSize,
              kBackdrop);
}

}  // namespace

void BuildDododEvaScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  // Nothing here falls by physics, but a scene owns the gravity it runs under.
  Engine::Current().Get<Physics3D>().ResetGravity();

  auto& manager = GameObject::Create("DododEvaManager").AddComponent<DododEva_Manager>();
  manager.Tile = {"Tile", BuildTile};
  manager.TileColors = kTileColors;
  for (int i = 0; i < kStartTiles; ++i) {
    GameObject& tile = BuildTile(nullptr);
    const float z = kFirstStartTile + DododEva_Manager::kRowStep * float(i);
    tile.transform().SetPosition({kStartTileX[i], DododEva_Manager::kTileY, z});
  }
  static_assert(kFirstStartTile + DododEva_Manager::kRowStep * (kStartTiles - 1) == 25,
                "the laid rows end where the manager's PrevZ starts");

  DododEva_Ball& ball = BuildBall();
  ball.DododEvaManager = manager;
  BuildCamera(ball.gameObject());
}

void RegisterDododEvaScene(SceneManager& scenes) {
  scenes.Register(kDododEvaScene, "Dodod Eva", BuildDododEvaScene);
}

}  // namespace games::dododeva
