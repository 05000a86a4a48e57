/*
 * Assembles the Ball Jump scene in code. Small builders create the background, walls, ball,
 * effects, spikes and saws, and BuildBallJumpScene calls them and wires their results into the
 * BallJumpGame and BallJump_Ball components. The session frame has to come first, because without
 * it the rest is not built. Game and ball hold references to each other, so both are created
 * before either link is set. Spikes and saws carry the obstacle tag that the ball class defines,
 * and the saws move on endless tweens that need no further code here.
 */
#include "games/arcade/balljump/scene.h"

#include <string>
#include <vector>

#include "core/session/in_game_ui.h"
#include "core/session/session_frame.h"
#include "games/arcade/balljump/ball_jump_art.h"
#include "games/arcade/balljump/ball_jump_ball.h"
#include "games/arcade/balljump/ball_jump_game.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_runner.h"

namespace games::balljump {

using namespace platform;

namespace {

// --- layout values -------------------------------------------------------------------------

const core::SessionLayout kSession{
    .gameName = "BallJump",
    .title = "Ball Jump",
    .neededScores = {4, 8, 12, 16},
    .SaveScoreAfterSceneReload = false,
    .MinMaxTournamentScore = 3,
    .MaxMaxTournamentScore = 14,
};

// Half the visible height in world units; the field is about 5.6 units wide on a phone.
constexpr float kCameraSize = 5;

// Segment colours, most distinct first: three-segment walls use the first three only.
const std::vector<Color> kPalette{Color::Hex(0xFF4D6D), Color::Hex(0x38D9F5), Color::Hex(0xFFC83D),
                                  Color::Hex(0x2EE07A), Color::Hex(0xB45CFF)};

// Resting place until the first tap, since the ball is built with zero gravity.
constexpr Vec3 kBallStart{0, 0.4f, 0};
constexpr float kBallDiameter = 0.6f;

// Spikes along the bottom of the screen and under the progress strip (which covers the top
// 1.2 units).
constexpr float kFloorY = -kCameraSize;
constexpr float kCeilingY = kCameraSize - 1.2f;
constexpr float kSpikeWidth = 0.42f, kSpikeHeight = 0.36f;
constexpr float kSpikeRowWidth = 12;  // wider than any phone's field

// Two saws, each going to and fro over its own stretch of the field; both start far from the
// ball's first flight to the right.
struct SawPath {
  const char* name;
  // The saw is placed at fromY and turns back at toY. A round trip takes twice `seconds`, so
  // SawLeft is back at -3 after 5.2 s.
  float x, fromY, toY, seconds;  // seconds per way
};
constexpr SawPath kSaws[] = {{"SawLeft", -1.3f, -3.0f, -0.5f, 2.6f},
                             {"SawRight", 1.3f, 3.0f, 0.7f, 3.1f}};
constexpr float kSawDiameter = 0.7f;
// Time for one full turn of the blade, independent of its travel.
constexpr float kSawTurnSeconds = 0.9f;

constexpr Color kBackgroundTop = Color::Hex(0x2B1C7A);
constexpr Color kBackgroundBottom = Color::Hex(0x120C38);
constexpr Color kSteel = Color::Hex(0xD9D4F2);

// Sorting orders for the sprites and particles. The enum is unscoped so that builders can add to a
// value: a saw's hub uses kHazards + 1 = 4, still below the ball at 5, and the lose burst uses
// kBall + 1 = 6. Keep those gaps when adding an entry.
enum Order { kBackground = -100, kDecor = -90, kTrail = 1, kWalls = 2, kHazards = 3, kBall = 5 };

// --- builders ------------------------------------------------------------------------------

void BuildBackground() {
  GameObject& back = GameObject::Create("Background");
  // Twice the camera size is the full visible height, 10 units; the width of 14 leaves plenty
  // beyond a phone's field.
  AddSprite(back, art::VerticalGradient(kBackgroundTop, kBackgroundBottom), kBackground,
            {14, 2 * kCameraSize});
  const struct {
    Vec3 at;
    float size;
    Color color;
  } glows[] = {{{-1.6f, 2.2f, 0}, 5.5f, Color::Hex(0x6A3DE8, 0.22f)},
               {{1.9f, -2.6f, 0}, 6.5f, Color::Hex(0x38D9F5, 0.10f)}};
  // The glows are children of the background but are placed in world units through SetPosition.
  for (const auto& g : glows) {
    GameObject& o = GameObject::Create("Glow", &back);
    o.transform().SetPosition(g.at);
    AddSprite(o, art::Glow(128), kDecor, {g.size, g.size}, g.color);
  }
}

// One wall version: `segments` children, laid out and coloured by the game.
GameObject& BuildWall(const std::string& name, int segments, bool active) {
  GameObject& wall = GameObject::Create(name);
  // Segments get no position here, so their layout depends on the game component that receives the
  // wall.
  for (int i = 0; i < segments; ++i) {
    GameObject& segment = GameObject::Create("Segment" + std::to_string(i), &wall);
    AddSprite(segment, sprites::WallSegment(), kWalls, {1, 1});
    auto& box = segment.AddComponent<BoxCollider2D>();
    box.SetOffset({0, 0.5f});  // the sprite stands on its pivot
    // The ball's collider has zero friction too, so sliding along a wall does not brake it.
    box.SetFriction(0);
  }
  // Switching the parent shows or hides the whole version, segments and colliders together.
  wall.SetActive(active);
  return wall;
}

ParticleSystem& BuildTrail(GameObject& ball) {
  GameObject& o = GameObject::Create("BallPS", &ball);
  auto& trail = o.AddComponent<ParticleSystem>();
  // At 50 particles a second living 0.3 to 0.4 s, about 15 to 20 are alive at a time.
  trail.rateOverTime = 50;
  trail.startLifetime = {0.3f, 0.4f};
  trail.startSpeed = 0;
  trail.startSize = {0.42f, 0.5f};
  trail.endSize = 0.2f;
  trail.endColor = Color::White().WithAlpha(0);
  trail.shape = ParticleSystem::Shape::Point;
  trail.sortingOrder = kTrail;
  return trail;
}

ParticleSystem& BuildLoseBurst(GameObject& ball) {
  GameObject& o = GameObject::Create("BallPsLose", &ball);
  auto& burst = o.AddComponent<ParticleSystem>();
  // Keeps the burst silent when the scene starts; it waits for whoever holds BallPsLose to play
  // it.
  burst.playOnAwake = false;
  burst.MakeOneShotBurst(40, 0.6f);
  burst.startSpeed = {2, 6};
  burst.startLifetime = {0.4f, 0.9f};
  burst.startSize = {0.12f, 0.3f};
  burst.endSize = 0.3f;
  burst.gravityModifier = 0.4f;
  burst.picture = art::Circle(32);
  burst.sortingOrder = kBall + 1;
  return burst;
}

BallJump_Ball& BuildBall() {
  GameObject& ball = GameObject::Create("BallRB");
  ball.transform().SetPosition(kBallStart);
  AddSprite(ball, sprites::Ball(), kBall, {kBallDiameter, kBallDiameter});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  rb.SetGravityScale(0);  // floats until the first tap
  rb.SetFreezeRotation(true);
  auto& circle = ball.AddComponent<CircleCollider2D>();
  // Half the sprite's width, 0.3, so the collider matches the drawn ball.
  circle.SetRadius(kBallDiameter / 2);
  circle.SetFriction(0);
  auto& script = ball.AddComponent<BallJump_Ball>();
  // Must be set before the return, because BuildBallJumpScene copies this reference into the
  // game's BallRB.
  script.rb = rb;
  return script;
}

// A row of spikes along y = `baseY`, pointing up or down, and one box that ends the game.
void BuildSpikes(const std::string& name, float baseY, bool pointingUp) {
  GameObject& row = GameObject::Create(name);
  row.SetTag(BallJump_Ball::kObstacleTag);
  row.transform().SetPosition({0, baseY, 0});
  auto& box = row.AddComponent<BoxCollider2D>();
  // Mirrors the box and base for the ceiling. The box is 0.288 high and starts at baseY: it covers
  // -5 to -4.712 on the floor and 3.8 down to 3.512 on the ceiling. The outer 0.072 of each 0.36
  // spike is thus forgiving.
  const float dir = pointingUp ? 1.0f : -1.0f;
  box.SetSize({kSpikeRowWidth, kSpikeHeight * 0.8f});
  box.SetOffset({0, dir * kSpikeHeight * 0.4f});
  GameObject& base = GameObject::Create("Base", &row);
  // Centred 0.3 behind the base line with a height of 0.6, so its inner edge lies on baseY and it
  // fills the space behind the spikes.
  base.transform().SetLocalPosition({0, -dir * 0.3f, 0});
  AddSprite(base, art::Circle(8), kHazards, {kSpikeRowWidth, 0.6f}, Color::Hex(0x0B0724));
  // Rounds down: 12 / 0.42 gives 28 spikes. Centring them on the row puts the outer ones at x =
  // -5.67 and 5.67.
  const int count = int(kSpikeRowWidth / kSpikeWidth);
  for (int i = 0; i < count; ++i) {
    GameObject& spike = GameObject::Create("Spike", &row);
    spike.transform().SetLocalPosition({(float(i) - float(count - 1) / 2) * kSpikeWidth, 0, 0});
    if (!pointingUp) spike.transform().SetLocalEulerAngles({0, 0, 180});
    AddSprite(spike, sprites::Spike(), kHazards, {kSpikeWidth, kSpikeHeight}, kSteel);
  }
}

void BuildSaw(const SawPath& path) {
  GameObject& saw = GameObject::Create(path.name);
  saw.SetTag(BallJump_Ball::kObstacleTag);
  // The yoyo tween below runs between this position and toY, so the saw must be placed before the
  // tween is created.
  saw.transform().SetPosition({path.x, path.fromY, 0});
  AddSprite(saw, art::StarShape(14, 128, 0.78f), kHazards, {kSawDiameter, kSawDiameter}, kSteel);
  GameObject& hub = GameObject::Create("Hub", &saw);
  AddSprite(hub, art::Circle(64), kHazards + 1, {0.22f, 0.22f}, palette::Night);
  // A radius of 0.294 against a drawn radius of 0.35, so the tips of the teeth reach past the
  // collider. Being a circle, it is unaffected by the spin.
  saw.AddComponent<CircleCollider2D>().SetRadius(kSawDiameter * 0.42f);
  auto& tweens = Engine::Current().Get<TweenRunner>();
  // -1 loops without end, and Yoyo plays every second pass backwards. The easing slows the saw at
  // both turning points.
  tweens.MoveTo(saw.transform(), Axis::Y, path.toY, path.seconds)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo);
  // A full turn ends in the orientation it began with, so restarting shows no jump, and linear
  // easing keeps the speed even across the seam.
  tweens.RotateBy(saw.transform(), {0, 0, -360}, kSawTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
}

}  // namespace

void BuildBallJumpScene(Scene& scene) {
  auto frame = core::BuildSessionFrame(scene, kSession);
  // Without a frame there is no session to play in, so no camera or game object is created.
  if (!frame) return;
  // The world shows instead of the session's backdrop; the hint waits for the first tap.
  core::HideSessionBackdrop(*frame);
  if (frame->inGameUi->TapToStartGo) frame->inGameUi->TapToStartGo->SetActive(true);

  Camera& camera = CreateMainCamera("camera", {0, 0, -10}, kCameraSize, kBackgroundBottom);
  BuildBackground();
  auto& game = GameObject::Create("BallJumpGame").AddComponent<BallJumpGame>();
  game.camera = camera;
  game.colors = kPalette;
  // Both sides start on the three-segment version; the four- and five-segment walls are built now
  // but stay inactive.
  game.LeftWall_3 = BuildWall("LeftWall_3", 3, true);
  game.RightWall_3 = BuildWall("RightWall_3", 3, true);
  game.LeftWall_4 = BuildWall("LeftWall_4", 4, false);
  game.RightWall_4 = BuildWall("RightWall_4", 4, false);
  game.LeftWall_5 = BuildWall("LeftWall_5", 5, false);
  game.RightWall_5 = BuildWall("RightWall_5", 5, false);

  BallJump_Ball& ball = BuildBall();
  // Closes the loop between the two scripts: the ball reaches the game through MainScript, and the
  // game reaches the ball's body and effects through the next three fields.
  ball.MainScript = game;
  game.BallRB = ball.rb;
  game.BallPS = BuildTrail(ball.gameObject());
  game.BallPsLose = BuildLoseBurst(ball.gameObject());

  BuildSpikes("FloorSpikes", kFloorY, true);
  BuildSpikes("CeilingSpikes", kCeilingY, false);
  for (const SawPath& path : kSaws) BuildSaw(path);
}

void RegisterBallJumpScene(SceneManager& scenes) {
  scenes.Register(kBallJumpScene, "Ball Jump", BuildBallJumpScene);
}

}  // namespace games::balljump
