/*
 * Builds the whole shaft in code: meshes, ring groups, ball, camera and fever gauge. Each ring
 * group is a Template whose function creates a ring, sparks and one design's obstacles, so the
 * same recipes serve both the opening layout and the groups Ball adds later. BuildBallFallScene
 * creates the session frame first, then the ball, then hands the ball its templates, gauge and
 * starting groups, and finally points the camera at it. Tags, child order and animator parameter
 * names set here are what Ball, ring and Obstacle rely on at run time.
 */
#include "games/arcade/ballfall/scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/session/session_frame.h"
#include "platform/ui/ui_factory.h"
#include "games/arcade/ballfall/ball.h"
#include "games/arcade/ballfall/camera_follow_ball_fall.h"
#include "games/arcade/ballfall/obstacle.h"
#include "games/arcade/ballfall/ring.h"
#include "platform/math/mathf.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_runner.h"

using namespace platform;
using namespace platform::ui;

namespace games::ballfall {
namespace {

// --- session -------------------------------------------------------------------------------

// A point a ring, about one a second when nothing is in the way.
const core::SessionLayout kSession{
    .gameName = "BallFall",
    .title = "Ball Fall",
    .neededScores = {5, 10, 16, 24},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 5,
    .MaxMaxTournamentScore = 30,
};

// --- world (units) -------------------------------------------------------------------------

// A snappier pull than the default; the jump's impulse of 80 on 8 kg lifts at 10 units a second.
constexpr Vec3 kGravity{0, -25, 0};
constexpr float kBallRadius = 0.4f, kBallMass = 8;

// The shaft laid in the scene: groups a spacing apart below the ball, the first one open.
constexpr int kStartGroups = 5;
// The ball starts at height 0 and the five rings lie at -7, -19, -31, -43 and -55. The spacing of
// 12 is the middle of the range from which Ball draws the depth of later groups, so the rhythm
// carries on unchanged.
constexpr float kFirstGroupY = -7, kGroupSpacing = 12;

constexpr float kRingRadius = 1.25f, kRingTube = 0.18f;
// A ring counts when the ball leaves this box. Half its height plus the ball's radius is 0.15 +
// 0.4, so that happens with the ball's centre 0.55 from the ring's plane.
constexpr Vec3 kRingTrigger{2.2f, 0.3f, 2.2f};
constexpr float kRingFinishScale = 1.6f;
constexpr float kRingTip = -22;     // degrees about x
// Being above the ring, the obstacle is met before the point is earned.
constexpr float kObstacleY = 1.6f;  // above the group's ring
constexpr float kObstacleDepth = 0.8f;
constexpr int kPiecesPerObstacle = 5;

// The camera looks a little down the shaft from in front.
constexpr float kCameraPitch = 9, kCameraFov = 50;
constexpr float kBackdropDistance = 70;
constexpr Vec2 kBackdropSize{240, 160};  // wide enough for a landscape window

constexpr Color kSkyTop = Color::Hex(0x0B1E3F), kSkyBottom = Color::Hex(0x3A1C71);
constexpr Color kBallColor = Color::Hex(0xFFFFFF);
constexpr Color kCanopy = Color::Hex(0xFF6B6B), kCanopyStripe = Color::Hex(0xFFF3BF);
constexpr Color kRingColors[] = {Color::Hex(0x4DABF7), Color::Hex(0x63E6BE), Color::Hex(0xFFD43B),
                                 Color::Hex(0xF783AC), Color::Hex(0xB197FC)};
constexpr Color kObstacleColor = Color::Hex(0xFF4757);
constexpr Color kFever = Color::Hex(0xFF922B), kFeverHot = Color::Hex(0xFFE066);

// --- the fever gauge (design units) ---------------------------------------------------------

constexpr Vec2 kGaugeFromTopRight{-130, -350};
constexpr float kGaugeSize = 180;

// --- meshes --------------------------------------------------------------------------------

// A torus around the y axis, lying flat.
std::shared_ptr<Mesh> TorusMesh() {
  // Built on the first call and then shared by every ring, so nobody may edit the mesh afterwards.
  // Colour is passed to AddMesh separately, which lets rings differ.
  static const std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    constexpr int around = 28, tube = 8;
    for (int i = 0; i < around; ++i) {
      const float a = 2 * mathf::Pi * float(i) / around;
      for (int j = 0; j < tube; ++j) {
        const float b = 2 * mathf::Pi * float(j) / tube;
        // Angle a runs round the ring and b round the tube. The normal mixes the outward direction
        // with up and stays of unit length, so the surface lies between 1.07 and 1.43 units from
        // the axis.
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Vec3 normal = out * std::cos(b) + Vec3{0, std::sin(b), 0};
        m->vertices.push_back(out * kRingRadius + normal * kRingTube);
        m->normals.push_back(normal);
      }
    }
    for (int i = 0; i < around; ++i)
      for (int j = 0; j < tube; ++j) {
        // The corners of one quad: b is the next step round the ring, d the next round the tube, c
        // both. The remainders close the seams; the last quad (i = 27, j = 7) joins 223, 7, 0 and
        // 216. The corner order below sets which side faces out, so keep it.
        const int a = i * tube + j, b = ((i + 1) % around) * tube + j;
        const int c = ((i + 1) % around) * tube + (j + 1) % tube, d = i * tube + (j + 1) % tube;
        m->triangles.insert(m->triangles.end(), {a, d, c, a, c, b});
      }
    return m;
  }();
  return mesh;
}

// A flattened dome of eight stripes.
std::shared_ptr<Mesh> CanopyMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    auto m = Mesh::Sphere(0.5f, 16);
    m->colors.clear();
    for (const Vec3& v : m->vertices) {
      // The angle, shifted to 0..2 pi, is cut into eighths. An angle of exactly pi yields 8 rather
      // than 7, but 8 is even like 0, so the seam keeps the colour of the stripe it meets.
      const int stripe = int(std::floor((std::atan2(v.z, v.x) + mathf::Pi) / (mathf::Pi / 4)));
      m->colors.push_back(stripe % 2 ? kCanopyStripe : kCanopy);
    }
    return m;
  }();
  return mesh;
}

// --- ring groups ---------------------------------------------------------------------------

void BuildRing(GameObject& group, Color color) {
  GameObject& o = GameObject::Create("ring", &group);
  // The tag, the trigger, the animator and the ring script must share this object: Ball reads the
  // tag and the script from the collider's object, and CloceCircle switches off the colliders
  // found there.
  o.SetTag(ring::kTag);
  // Only the look tips towards the camera, which looks at the shaft almost level.
  GameObject& tipped = GameObject::Create("Look", &o);
  tipped.transform().SetLocalEulerAngles({kRingTip, 0, 0});
  auto& look = AddMesh(tipped, TorusMesh(), color);
  auto& box = o.AddComponent<BoxCollider>();
  box.SetSize(kRingTrigger);
  box.SetTrigger(true);
  auto& anim = o.AddComponent<Animator>();
  // The animator keeps these callbacks after the function returns, so they hold checked references
  // instead of bare ones.
  Ref<GameObject> self(o);
  Ref<MeshRenderer> lookRef(look);
  anim.AddState({"Idle", 1, true, nullptr, nullptr, nullptr});
  // Uses the same duration as the delayed Destroy in CloceCircle, so the ring is removed as its
  // animation ends. Halfway, with k = 0.5, the scale is 1.3 and the colour is half way to white.
  anim.AddState({"Finish", ring::kFinishSeconds, false, nullptr,
                 [self, lookRef, color](float t) {
                   const float k = mathf::Clamp01(t);
                   if (self)
                     self->transform().SetLocalScale(Vec3::One() *
                                                     (1 + (kRingFinishScale - 1) * k));
                   if (lookRef) lookRef->material.color = Color::Lerp(color, Color::White(), k);
                 },
                 nullptr});
  // "finish" is the flag CloceCircle sets; the two spellings must match.
  anim.AddTransition({"Idle", "Finish", {{"finish"}}, false});
  o.AddComponent<ring>().anim = anim;
}

// The pieces a bar of `size` breaks into, waiting inactive under its first child.
void BuildPieces(GameObject& obstacle, Vec3 size) {
  // Must be the obstacle's first child, because Shatter takes Child(0) as the holder of the
  // pieces.
  GameObject& holder = GameObject::Create("Pieces", &obstacle);
  const float step = size.x / kPiecesPerObstacle;
  for (int i = 0; i < kPiecesPerObstacle; ++i) {
    GameObject& piece = GameObject::Create("Piece" + std::to_string(i), &holder);
    // Centres each piece in its share of the bar. A bar 4.4 long has steps of 0.88 and centres at
    // -1.76, -0.88, 0, 0.88 and 1.76; the boxes are a tenth narrower than their step, which leaves
    // gaps.
    piece.transform().SetLocalPosition({-size.x / 2 + step * (float(i) + 0.5f), 0, 0});
    piece.transform().SetLocalEulerAngles({0, 0, float(i) * 23});
    AddMesh(piece, Mesh::Box({step * 0.9f, size.y, size.z}), kObstacleColor);
    piece.AddComponent<Rigidbody>().SetAngularVelocity({2, 3, float(i)});
  }
  // Hidden until Shatter activates the holder; otherwise the pieces would show inside the whole
  // bar.
  holder.SetActive(false);
}

// A bar of the group: solid, tagged "Obstacle", with its pieces.
GameObject& BuildBar(GameObject& group, Vec3 at, Vec3 size) {
  GameObject& bar = GameObject::Create("Obstacle", &group);
  bar.SetTag(Obstacle::kTag);
  bar.transform().SetLocalPosition(at);
  // The look and the collider sit on the bar itself, since Shatter disables only components of the
  // obstacle's own object and leaves those of the pieces alone.
  AddMesh(bar, Mesh::Box(size), kObstacleColor);
  bar.AddComponent<BoxCollider>().SetSize(size);
  BuildPieces(bar, size);
  return bar;
}

// A bar turning about the view axis round its middle at `pivotX`.
void TurningBar(GameObject& group, float pivotX, float length, float degreesPerSecond,
                float startAngle) {
  GameObject& bar = BuildBar(group, {pivotX, kObstacleY, 0}, {length, 0.32f, kObstacleDepth});
  bar.transform().SetLocalEulerAngles({0, 0, startAngle});
  // The hub it turns on is scenery: it stays when the bar shatters.
  GameObject& hub = GameObject::Create("Hub", &group);
  // Half the depth plus 0.1 puts the hub's centre at z = -0.5, just in front of the bar's face on
  // the camera's side.
  hub.transform().SetLocalPosition({pivotX, kObstacleY, -kObstacleDepth / 2 - 0.1f});
  AddMesh(hub, Mesh::Sphere(0.26f, 12), Color::Hex(0xCED4DA));
  auto& obstacle = bar.AddComponent<Obstacle>();
  obstacle.type = ObstacleType::Rotate;
  obstacle.MoveVector = {0, 0, degreesPerSecond};
}

// A block sliding to and fro along x between `fromX` and `toX`.
void SlidingBlock(GameObject& group, float y, float width, float fromX, float toX, float seconds) {
  GameObject& block = BuildBar(group, {fromX, y, 0}, {width, 0.5f, kObstacleDepth});
  // Obstacle::Update ignores this type, so the tween below is what moves the block.
  block.AddComponent<Obstacle>().type = ObstacleType::Move;
  // The tween starts from the position BuildBar has just set, so `fromX` is one end of the path.
  // Only local x is driven, the loops never run out, and `seconds` is the time for one crossing,
  // not for the round trip.
  Engine::Current()
      .Get<TweenRunner>()
      .LocalMoveTo(block.transform(), Axis::X, toX, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

struct GroupDesign {
  const char* name;
  void (*obstacles)(GameObject& group);
};

// The ball falls along x = 0 and is 0.8 wide, so a design must block that strip for part of its
// cycle and clear it for the rest. The windmill's bar reaches from its pivot at 1.7 to -0.5 when
// level; turning 120 degrees a second, it is level every 1.5 seconds.
const GroupDesign kDesigns[] = {
    {"Windmill", [](GameObject& g) { TurningBar(g, 1.7f, 4.4f, 120, 90); }},
    {"Slider", [](GameObject& g) { SlidingBlock(g, kObstacleY, 1.8f, -2.3f, 2.3f, 1.3f); }},
    {"Gate",
     [](GameObject& g) {
       // Mirrored ends and equal times keep the opening centred on the ball's path. Its width
       // swings between 3.2, with the blocks at 2.6 from the centre, and 0.2, with them at 1.1.
       SlidingBlock(g, kObstacleY, 2, -2.6f, -1.1f, 1);
       SlidingBlock(g, kObstacleY, 2, 2.6f, 1.1f, 1);
     }},
    {"TwinMills",
     [](GameObject& g) {
       // Opposite speeds from the same upright start keep the two bars mirror images. When level,
       // each reaches 0.4 past the centre, so together they cover the ball's full width.
       TurningBar(g, -1.5f, 3.8f, 150, 90);
       TurningBar(g, 1.5f, 3.8f, -150, 90);
     }},
    {"Sliders",
     [](GameObject& g) {
       // The blocks start on opposite sides with equal times, so they cross the centre together,
       // 1.2 units apart in height.
       SlidingBlock(g, kObstacleY + 1.2f, 1.6f, -2.3f, 2.3f, 1.5f);
       SlidingBlock(g, kObstacleY, 1.6f, 2.3f, -2.3f, 1.5f);
     }},
};

// Dim sparks behind the shaft that pass by as the ball falls.
void BuildSparks(GameObject& group) {
  constexpr Vec3 kSparks[] = {{-4.2f, 3, 5}, {3.6f, 5.5f, 7}, {-2.8f, 8.5f, 9},
                              {4.6f, -1, 6}, {-5, -3.5f, 8},  {2.4f, 1.5f, 10}};
  // As children of the group, the sparks go away with it when Ball recycles it. Their depths of 5
  // to 10 lie behind the shaft, so they appear to pass more slowly than the rings.
  for (const Vec3& at : kSparks) {
    GameObject& spark = GameObject::Create("Spark", &group);
    spark.transform().SetLocalPosition(at);
    auto& glow = spark.AddComponent<SpriteRenderer>();
    glow.sprite = art::Glow(64);
    glow.color = Color::Hex(0x91A7FF, 0.35f);
    glow.size = {0.7f, 0.7f};
    glow.sortingOrder = -50;
  }
}

Template GroupTemplate(const std::string& name, Color ringColor, void (*obstacles)(GameObject&)) {
  // Everything is captured by value, because the template is used long after this call, whenever
  // Ball needs another group.
  return {name, [name, ringColor, obstacles](GameObject* parent) -> GameObject& {
            GameObject& group = GameObject::Create(name, parent);
            BuildRing(group, ringColor);
            BuildSparks(group);
            // A null pointer means an open group with only its ring and sparks.
            if (obstacles) obstacles(group);
            return group;
          }};
}

// --- the ball ------------------------------------------------------------------------------

// "Anim" 1 opens the canopy with a little overshoot, 2 folds it away.
Animator& BuildParachute(GameObject& ball) {
  GameObject& chute = GameObject::Create("ParashuteAnim", &ball);
  chute.transform().SetLocalScale(Vec3::Zero());
  GameObject& canopy = GameObject::Create("Canopy", &chute);
  canopy.transform().SetLocalPosition({0, 1.15f, 0});
  canopy.transform().SetLocalScale({1.9f, 0.75f, 1.9f});
  AddMesh(canopy, CanopyMesh(), Color::White());
  for (float side : {-1.0f, 1.0f}) {
    GameObject& line = GameObject::Create("Line", &chute);
    line.transform().SetLocalPosition({side * 0.42f, 0.72f, 0});
    // The tilt leans each line outwards, from near the top of the ball (about x = 0.05, y = 0.35)
    // to near the canopy's rim (about x = 0.79, y = 1.09).
    line.transform().SetLocalEulerAngles({0, 0, -side * 45});
    AddMesh(line, Mesh::Box({0.04f, 1.05f, 0.04f}), Color::Hex(0xDEE2E6));
  }
  auto& anim = chute.AddComponent<Animator>();
  Ref<GameObject> self(chute);
  // One scale on the parent folds canopy and lines together. The reference is checked because the
  // states keep their own copies of this function.
  auto scale = [self](float s) {
    if (self) self->transform().SetLocalScale(Vec3::One() * s);
  };
  anim.AddState({"Closed", 1, true, [scale] { scale(0); }, nullptr, nullptr});
  anim.AddState({"Opening", 0.18f, false, nullptr,
                 [scale](float t) { scale(Easing::Evaluate(Ease::OutBack, mathf::Clamp01(t))); },
                 nullptr});
  anim.AddState({"Open", 1, true, [scale] { scale(1); }, nullptr, nullptr});
  anim.AddState({"Closing", 0.12f, false, nullptr,
                 [scale](float t) { scale(1 - mathf::Clamp01(t)); }, nullptr});
  const AnimatorCondition open{"Anim", AnimatorConditionMode::Equals, float(Ball::kParachuteOpen)};
  const AnimatorCondition closed{"Anim", AnimatorConditionMode::Equals,
                                 float(Ball::kParachuteClosed)};
  // Starting from "Closing" as well lets a quick second tap reopen the canopy in mid-fold; the
  // pair below likewise lets an early release fold it before it is fully open.
  for (const char* from : {"Closed", "Closing"}) anim.AddTransition({from, "Opening", {open}});
  for (const char* from : {"Open", "Opening"}) anim.AddTransition({from, "Closing", {closed}});
  // These two carry no condition: they follow once the timed state has run out, and settle the
  // canopy at exactly full or zero scale.
  anim.AddTransition({"Opening", "Open", {}, true});
  anim.AddTransition({"Closing", "Closed", {}, true});
  return anim;
}

// Flames all round the ball that trail upwards as it falls.
ParticleSystem& BuildFeverFlames(GameObject& ball) {
  GameObject& o = GameObject::Create("FeverPS", &ball);
  auto& flames = o.AddComponent<ParticleSystem>();
  // SetFever starts and stops the flames, so they must not burn from the first frame.
  flames.playOnAwake = false;
  // With lifetimes of 0.25 to 0.5 seconds, this rate keeps roughly 45 flames alive at once.
  flames.rateOverTime = 120;
  flames.startLifetime = {0.25f, 0.5f};
  flames.startSpeed = {0.5f, 1.5f};
  flames.startSize = {0.7f, 1.1f};
  flames.endSize = 0.3f;
  flames.startColor = kFever;
  flames.startColorAlt = kFeverHot;
  flames.endColor = Color::Hex(0xFF4757, 0);
  flames.shape = ParticleSystem::Shape::Sphere;
  flames.shapeRadius = kBallRadius;
  return flames;
}

Template DeathBurst() {
  return {"DeathPsGO", [](GameObject* parent) -> GameObject& {
            GameObject& o = GameObject::Create("DeathPsGO", parent);
            auto& burst = o.AddComponent<ParticleSystem>();
            burst.MakeOneShotBurst(36, 1);
            burst.startLifetime = {0.4f, 0.9f};
            burst.startSpeed = {3, 7};
            burst.startSize = {0.15f, 0.35f};
            burst.startColor = kBallColor;
            burst.startColorAlt = kObstacleColor;
            burst.gravityModifier = 1;
            return o;
          }};
}

Ball& BuildBall() {
  GameObject& o = GameObject::Create("PlayerTr");  // the camera's field for it
  auto& body = o.AddComponent<Rigidbody>();
  body.SetMass(kBallMass);
  // The ball can move only up and down, which keeps it on the line through the ring centres, and
  // without rotation the parachute stays above it.
  body.SetConstraints(RigidbodyConstraints::FreezePositionX |
                      RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  o.AddComponent<SphereCollider>().SetRadius(kBallRadius);
  AddMesh(o, Mesh::Sphere(kBallRadius, 20), kBallColor);
  auto& ball = o.AddComponent<Ball>();
  ball.ParashuteAnim = BuildParachute(o);
  ball.FeverPS = BuildFeverFlames(o);
  // A template rather than a child of the ball: Die shrinks the ball to zero, and a child would
  // shrink with it.
  ball.DeathPsGO = DeathBurst();
  return ball;
}

void BuildCamera(GameObject& ball) {
  // Starts exactly at the follower's aim for a ball at height 0, so the view does not drift when
  // the first step runs.
  const Vec3 at{0, -CameraFollowBallFall::kBelowBall, CameraFollowBallFall::kDepth};
  const Quat pitch = Quat::Euler({kCameraPitch, 0, 0});
  Camera& camera = CreateMainCamera("CameraFollowBallFall", at, pitch, kCameraFov, kSkyBottom);
  camera.gameObject().AddComponent<CameraFollowBallFall>().PlayerTr = ball;
  AddBackdrop(camera, art::VerticalGradient(kSkyTop, kSkyBottom), kBackdropDistance, kBackdropSize,
              -100);
}

// A ring that fills as the gauge does, over a dim one, captioned "FEVER".
Image& BuildFeverGauge(GameObject& playArea) {
  // Track, gauge and caption share one place, so they stay concentric. The centre lies 130 left of
  // and 350 below the top right corner; with a radius of 90, the ring ends 40 short of the right
  // edge.
  const Place place{{1, 1}, {1, 1}, {0.5f, 0.5f}, kGaugeFromTopRight, {kGaugeSize, kGaugeSize}};
  auto& track = Icon(playArea, "FeverTrack", place, art::Ring(128, 18));
  track.SetColor(palette::TextLight.WithAlpha(0.25f));
  auto& gauge = Icon(playArea, "FeverCircle", place, art::Ring(128, 18));
  gauge.SetColor(kFever);
  gauge.type = Image::Type::Filled;
  gauge.fillMethod = FillMethod::Radial360;
  gauge.fillOrigin = int(FillOrigin::RadialTop);
  // Empty until Ball::Update writes the gauge's value into it.
  gauge.SetFillAmount(0);
  Label(playArea, "FeverLabel", place, "FEVER", 34, palette::TextLight, true);
  return gauge;
}

}  // namespace

std::vector<Template> RingGroupTemplates() {
  std::vector<Template> templates;
  int i = 0;
  for (const GroupDesign& d : kDesigns)
    templates.push_back(
        GroupTemplate(d.name, kRingColors[i++ % std::size(kRingColors)], d.obstacles));
  return templates;
}

void BuildBallFallScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  core::HideSessionBackdrop(*frame);
  // The ball falls at this game's own pull whatever an earlier scene set.
  Engine::Current().Get<Physics3D>().SetGravity(kGravity);

  Ball& ball = BuildBall();
  // Must precede the loop below, which reads its groups from this list.
  ball.CircleParentsTemplates = RingGroupTemplates();
  ball.FeverCircle = BuildFeverGauge(*frame->playArea);
  // The first group is open, to learn the fall; the others come from the templates in turn.
  const Template open = GroupTemplate("Open", kRingColors[0], nullptr);
  for (int i = 0; i < kStartGroups; ++i) {
    // Group i uses template i - 1, so kStartGroups may exceed the number of designs by one at
    // most. With five groups the first four designs appear, and "Sliders" first comes up through
    // recycling.
    const Template& t = i == 0 ? open : ball.CircleParentsTemplates[size_t(i - 1)];
    GameObject& group = Instantiate(t);
    group.transform().SetPosition({0, kFirstGroupY - kGroupSpacing * float(i), 0});
    // Added from top to bottom, the order RecycleGroup depends on when it removes the front entry
    // as the oldest.
    ball.CircleParents.emplace_back(group);
  }
  BuildCamera(ball.gameObject());
}

void RegisterBallFallScene(SceneManager& scenes) {
  scenes.Register(kBallFallScene, "Ball Fall", BuildBallFallScene);
}

}  // namespace games::ballfall
