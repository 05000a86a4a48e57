#include "games/arcade/hopdunk/scene.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "games/arcade/hopdunk/ball_hop_dunk.h"
#include "games/arcade/hopdunk/hop_dunk.h"
#include "games/arcade/hopdunk/hop_dunk_art.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace games::hopdunk {

namespace {

// --- the session --------------------------------------------------------------------------

// A point a hoop; the missions ask for 3, 6, 10 and 15 clean dunks in one run.
const core::SessionLayout kSession{
    .gameName = "HopDunk",
    .title = "Hop Dunk",
    .neededScores = {3, 6, 10, 15},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 2,
    .MaxMaxTournamentScore = 14,
};

// --- world layout (units) ----------------------------------------------------------------

constexpr float kCameraSize = 5;
constexpr Vec3 kBallStart{1, 0.3f, 0};
constexpr float kBallRadius = 0.2f;
constexpr Color kArenaTop = Color::Hex(0x1A237E);
constexpr Color kArenaBottom = Color::Hex(0x0D1033);

// The four hoop groups where the scene puts them (the last at HopDunk::kFirstPrevX), and the
// first height of each hoop.
constexpr float kGroupX[4] = {3.0f, 9.4f, 15.8f, HopDunk::kFirstPrevX};
constexpr float kGroupY = -0.13f;
constexpr float kFirstCircleY[4] = {0.3f, 1.2f, -0.6f, 0.8f};
constexpr float kCircleX = 0.67f;

// A hoop: solid rim ends, and above and below its opening an outer trigger the ball enters by
// and an inner one it leaves by. Every trigger is as wide as the part of the opening the ball
// passes through cleanly.
constexpr float kRimEndX = 0.72f, kRimEndRadius = 0.06f;
constexpr Vec2 kOuterTrigger{0.5f, 0.25f}, kInnerTrigger{0.5f, 0.3f};
constexpr float kOuterTriggerY = 0.45f, kInnerTriggerY = 0.15f;
constexpr float kPassedSeconds = 0.45f;
constexpr float kPassedGrowth = 0.3f;

// Obstacles stand halfway between two hoops, this far before their own.
constexpr float kObstacleX = -2.9f;
constexpr float kSpikeBallSize = 0.7f, kSpikeBallRadius = 0.3f;
constexpr float kBobHeight = 1.6f, kBobSeconds = 2.4f;
constexpr float kOrbitRadius = 1.3f, kOrbitSeconds = 3;
constexpr float kPillarWidth = 0.5f;

// Floor and ceiling: two long segments each, leap-frogged by the course. Each is longer than
// the leap so that a segment always covers the view while the other moves.
constexpr float kSegmentLength = 60;
constexpr float kSegmentStart = -10;  // left end of Floor[0] and Ceil[0]
constexpr float kTileLength = 5;
constexpr float kFloorY = -4.4f, kCeilY = 4.0f, kBandHeight = 1;
constexpr float kFloorTop = kFloorY + kBandHeight / 2, kCeilBottom = kCeilY - kBandHeight / 2;

enum Order {
  kArena = -100,
  kGlow = -90,
  kBands = -5,
  kRimBack = -2,
  kBall = 0,
  kNet = 1,
  kRimFront = 2,
  kObstacles = 3,
  kBurst = 6
};

// --- building blocks ---------------------------------------------------------------------

GameObject& Child(GameObject& parent, const std::string& name, Vec3 local) {
  auto& o = GameObject::Create(name, &parent);
  o.transform().SetLocalPosition(local);
  return o;
}

void Trigger(GameObject& circle, const char* name, float y, Vec2 size) {
  auto& o = Child(circle, name, {0, y, 0});
  o.SetTag(Ball_HopDunk::kCircleTag);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetTrigger(true);
}

// The hoop: its two rim pictures first (the ball reorders them as it passes), then the net, the
// rim ends and the triggers.
GameObject& BuildCircle(GameObject& group, float y) {
  auto& circle = Child(group, "Circle", {kCircleX, y, 0});
  AddSprite(Child(circle, "RimBack", {}), sprites::RimBack(), kRimBack);
  AddSprite(Child(circle, "RimFront", {}), sprites::RimFront(), kRimFront);
  AddSprite(Child(circle, "Net", {0, -0.04f, 0}), sprites::Net(), kNet);
  for (float x : {-kRimEndX, kRimEndX}) {
    auto& end = Child(circle, x < 0 ? "RimLeft" : "RimRight", {x, 0, 0});
    end.SetTag(Ball_HopDunk::kCircleTag);
    end.AddComponent<CircleCollider2D>().SetRadius(kRimEndRadius);
  }
  Trigger(circle, Ball_HopDunk::kTopTrigger, kOuterTriggerY, kOuterTrigger);
  Trigger(circle, Ball_HopDunk::kTopTriggerFromBottom, kInnerTriggerY, kInnerTrigger);
  Trigger(circle, Ball_HopDunk::kBottomTriggerFromTop, -kInnerTriggerY, kInnerTrigger);
  Trigger(circle, Ball_HopDunk::kBottomTrigger, -kOuterTriggerY, kOuterTrigger);
  return circle;
}

// Sets the look of a hoop during its "Passed" animation: grown and fading by `t` (0..1).
void SetPassedLook(GameObject& circle, float t) {
  circle.transform().SetLocalScale(Vec3::One() * (1 + kPassedGrowth * t));
  for (size_t i = 0; i < 3 && i < circle.childCount(); ++i)
    if (auto* sprite = circle.Child(i).GetComponent<SpriteRenderer>())
      sprite->color = sprite->color.WithAlpha(1 - t);
}

// The group's animation: the passed hoop swells and fades, and at its end (the animation's
// event) the course moves the group ahead, where the hoop shows again as it was.
void AddPassedAnimation(GameObject& group, GameObject& circle, HopDunk& course) {
  auto& animation = group.AddComponent<Animator>();
  Ref<GameObject> circleRef(circle);
  Ref<Transform> groupRef(group.transform());
  Ref<HopDunk> courseRef(course);
  animation.AddState({"Idle", 1, true, nullptr, nullptr, nullptr});
  animation.AddState({HopDunk::kPassedState, kPassedSeconds, false, nullptr,
                      [circleRef](float t) {
                        if (circleRef) SetPassedLook(*circleRef, std::min(t, 1.0f));
                      },
                      [circleRef, groupRef, courseRef] {
                        if (courseRef && groupRef) courseRef->ChangeCirclePos(*groupRef);
                        if (!circleRef) return;
                        SetPassedLook(*circleRef, 0);
                        circleRef->Child(0).GetComponent<SpriteRenderer>()->sortingOrder = kRimBack;
                        circleRef->Child(1).GetComponent<SpriteRenderer>()->sortingOrder =
                            kRimFront;
                      }});
  animation.AddTransition({HopDunk::kPassedState, "Idle", {}, true});
}

// An obstacle moved along a loop by its own animation: `place` gets the loop's 0..1 time.
GameObject& MovingObstacle(GameObject& group, const std::string& name, float seconds,
                           std::function<Vec3(float)> place) {
  auto& o = Child(group, name, place(0));
  o.SetTag(Ball_HopDunk::kObstacleTag);
  AddSprite(o, sprites::SpikeBall(), kObstacles, {kSpikeBallSize, kSpikeBallSize});
  o.AddComponent<CircleCollider2D>().SetRadius(kSpikeBallRadius);
  Ref<Transform> ref(o.transform());
  o.AddComponent<Animator>().AddState({"Move", seconds, true, nullptr,
                                       [ref, place](float t) {
                                         if (ref) ref->SetLocalPosition(place(t));
                                       },
                                       nullptr});
  return o;
}

// A spiked pillar standing on the floor or hanging from the ceiling, from `fromY` to `toY`.
void Pillar(GameObject& group, const std::string& name, float fromY, float toY) {
  auto& o = Child(group, name, {kObstacleX, (fromY + toY) / 2 - kGroupY, 0});
  o.SetTag(Ball_HopDunk::kObstacleTag);
  const float height = std::fabs(toY - fromY);
  AddSprite(o, art::RoundedRect(24), kObstacles, {kPillarWidth, height}, Color::Hex(0xC62828));
  o.AddComponent<BoxCollider2D>().SetSize({kPillarWidth, height});
  auto& tip = Child(o, "Tip", {0, (toY - fromY) / 2, 0});
  AddSprite(tip, sprites::SpikeBall(), kObstacles + 1, {kSpikeBallSize, kSpikeBallSize});
  tip.SetTag(Ball_HopDunk::kObstacleTag);
  tip.AddComponent<CircleCollider2D>().SetRadius(kSpikeBallRadius);
}

// Group 0 is a free hoop; the others guard the way to their hoop with a bobbing spiked ball,
// a pair of pillars or a spiked ball circling.
void BuildObstacles(GameObject& group, int index) {
  switch (index) {
    case 1:
      MovingObstacle(group, "Obstacle", kBobSeconds, [](float t) {
        return Vec3{kObstacleX, kBobHeight * std::sin(2 * mathf::Pi * t), 0};
      });
      break;
    case 2:
      Pillar(group, "ObstacleTop", kCeilBottom, 1.9f);
      Pillar(group, "ObstacleBottom", kFloorTop, -2.3f);
      break;
    case 3:
      MovingObstacle(group, "Obstacle", kOrbitSeconds, [](float t) {
        float a = 2 * mathf::Pi * t;
        return Vec3{kObstacleX + kOrbitRadius * std::cos(a), 0.2f + kOrbitRadius * std::sin(a), 0};
      });
      break;
    default:
      break;
  }
}

Transform& BuildGroup(int index, HopDunk& course) {
  auto& group = GameObject::Create("CircleWithObstacles[" + std::to_string(index) + "]");
  group.transform().SetPosition({kGroupX[index], kGroupY, 0});
  GameObject& circle = BuildCircle(group, kFirstCircleY[index]);
  BuildObstacles(group, index);
  AddPassedAnimation(group, circle, course);
  return group.transform();
}

// One floor or ceiling segment: a band that ends the attempt on touch, drawn as tiles with a
// bright edge towards the court.
Transform& BuildSegment(const std::string& name, int index, float y, bool floor) {
  auto& segment = GameObject::Create(name + "[" + std::to_string(index) + "]");
  segment.SetTag(Ball_HopDunk::kObstacleTag);
  float centre = kSegmentStart + kSegmentLength / 2 + float(index) * HopDunk::kSegmentLeap / 2;
  segment.transform().SetPosition({centre, y, 0});
  segment.AddComponent<BoxCollider2D>().SetSize({kSegmentLength, kBandHeight});
  const Color dark = Color::Hex(0x4E342E), light = Color::Hex(0xA1887F);
  const PictureRef band = art::VerticalGradient(floor ? light : dark, floor ? dark : light);
  const int tiles = int(kSegmentLength / kTileLength);
  const float edgeY = (floor ? 1 : -1) * kBandHeight / 2;
  for (int i = 0; i < tiles; ++i) {
    float x = (float(i) + 0.5f) * kTileLength - kSegmentLength / 2;
    AddSprite(Child(segment, "Tile", {x, 0, 0}), band, kBands, {kTileLength, kBandHeight});
    AddSprite(Child(segment, "Edge", {x, edgeY, 0}), art::Circle(8), kBands + 1,
              {kTileLength, 0.08f}, Color::Hex(0xFFCC80));
  }
  return segment.transform();
}

// The camera, with the arena backdrop riding along and the course on a child of its own.
Camera& BuildCamera() {
  const Vec3 at{kBallStart.x + Ball_HopDunk::kCameraLead, 0, -10};
  Camera& camera = CreateMainCamera("CameraTr", at, kCameraSize, kArenaBottom);
  auto& arena = Child(camera.gameObject(), "Arena", {0, 0, 20});
  AddSprite(arena, art::VerticalGradient(kArenaTop, kArenaBottom), kArena, {40, 2 * kCameraSize});
  const struct {
    Vec3 at;
    float size;
    Color color;
  } glows[] = {{{-2.0f, 2.4f, 0}, 6, Color::Hex(0x7C4DFF, 0.25f)},
               {{2.4f, -1.8f, 0}, 7, Color::Hex(0xFF9100, 0.12f)}};
  for (const auto& g : glows)
    AddSprite(Child(arena, "Glow", g.at), art::Glow(128), kGlow, {g.size, g.size}, g.color);
  return camera;
}

ParticleSystem& BuildDeathBurst(GameObject& ball) {
  auto& burst = Child(ball, "DeathPS", {}).AddComponent<ParticleSystem>();
  burst.playOnAwake = false;
  burst.MakeOneShotBurst(36, 0.6f);
  burst.startSpeed = {1.5f, 5};
  burst.startLifetime = {0.4f, 0.9f};
  burst.startSize = {0.1f, 0.26f};
  burst.startColor = Color::Hex(0xFF9800);
  burst.startColorAlt = Color::Hex(0xFFEB3B);
  burst.endSize = 0.3f;
  burst.gravityModifier = 0.5f;
  burst.picture = art::Circle(32);
  burst.sortingOrder = kBurst;
  return burst;
}

Ball_HopDunk& BuildBall() {
  auto& ball = GameObject::Create("Ball_HopDunk");
  ball.transform().SetPosition(kBallStart);
  AddSprite(ball, sprites::Ball(), kBall, {2 * kBallRadius, 2 * kBallRadius});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  rb.SetGravityScale(0);  // floats until the first tap
  rb.SetFreezeRotation(true);
  auto& circle = ball.AddComponent<CircleCollider2D>();
  circle.SetRadius(kBallRadius);
  circle.SetFriction(0);
  auto& script = ball.AddComponent<Ball_HopDunk>();
  script.rb = rb;
  script.DeathPS = BuildDeathBurst(ball);
  return script;
}

}  // namespace

void BuildHopDunkScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  if (!frame) return;
  // The world shows instead of the session's backdrop; the hint waits for the first tap.
  core::HideSessionBackdrop(*frame);
  if (frame->inGameUi->TapToStartGo) frame->inGameUi->TapToStartGo->SetActive(true);
  Engine::Current().Get<Physics2D>().SetGravity({0, -9.81f});

  Camera& camera = BuildCamera();
  auto& course = GameObject::Create("GameScript", &camera.gameObject()).AddComponent<HopDunk>();
  for (int i = 0; i < 4; ++i) course.CircleWithObstacles[size_t(i)] = BuildGroup(i, course);
  for (int i = 0; i < 2; ++i) {
    course.Floor[size_t(i)] = BuildSegment("Floor", i, kFloorY, true);
    course.Ceil[size_t(i)] = BuildSegment("Ceil", i, kCeilY, false);
  }
  Ball_HopDunk& ball = BuildBall();
  ball.CameraTr = camera.transform();
  ball.GameScript = course;
}

void RegisterHopDunkScene(SceneManager& scenes) {
  scenes.Register(kBuildIndex, "Hop Dunk", BuildHopDunkScene);
}

}  // namespace games::hopdunk
