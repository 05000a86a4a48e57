// Dodod Eva in its session: landings and their points, the speed's growth and cap, the end
// after a missed tile, the tiles' scale and colour bands, steering by dragging only, and the
// scene's own gravity.
#include <cmath>

#include "core/session/session_fixture.h"
#include "games/arcade/dododeva/dodod_eva_ball.h"
#include "games/arcade/dododeva/dodod_eva_manager.h"
#include "games/arcade/dododeva/scene.h"
#include "platform/input/input_system.h"
#include "platform/physics3d/physics3d.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::dododeva;

namespace {

// Each test loads the real scene in a session frame, changes the ball, score or input by hand,
// steps whole frames and reads the result from the ball, the manager and the session's score and
// screens. `Open` must come first, since it loads the scene and fills `ball` and `manager`; both
// are borrowed pointers into that scene. `OpenAndPlay` then leaves the start screen and runs one
// frame, which counts towards later timing. The random seed is fixed so that the tiles' sideways
// places repeat from run to run.
class DododEvaTest : public test::SessionTest {
 protected:
  DododEvaTest() {
    RegisterDododEvaScene(engine.scenes());
    Random::InitState(5);
  }
  void Open() {
    LoadGame(kDododEvaScene);
    ball = FindObjectOfType<DododEva_Ball>();
    manager = FindObjectOfType<DododEva_Manager>();
  }
  void OpenAndPlay() {
    Open();
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // One event per frame, so a press, a drag and a release are handled in three separate frames, as
  // steering compares the pointer between them.
  void Input(InputEvent e) {
    engine.Get<InputSystem>().Inject(e);
    Frames(1);
  }
  Vec2 At(float xShare, float yShare) {
    return {xShare * float(Screen::width()), yShare * float(Screen::height())};
  }
  // The tile made last (the parent of the farthest pad).
  static GameObject* NewestTile() {
    // The parent is returned because it carries the row's z, scale and animator, while the pad
    // itself lies ahead of it. With no pads in the scene the result is null, so callers assert it.
    GameObject* newest = nullptr;
    for (GameObject* pad : FindAllWithTag(DododEva_Manager::kBlockTag))
      if (!newest || pad->transform().position().z > newest->transform().position().z) newest = pad;
    return newest ? newest->parent() : nullptr;
  }

  DododEva_Ball* ball = nullptr;
  DododEva_Manager* manager = nullptr;
};

TEST_F(DododEvaTest, ALandingScoresSnapsToTheRowQuickensAndLaysTheNextTile) {
  OpenAndPlay();
  ASSERT_TRUE(ball && manager);
  // `PrevZ` is the row laid last. One landing lays one row a step of 7 further on, hence 32 below.
  EXPECT_EQ(manager->PrevZ, 25);
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 1; }, 1.5f));
  // Snapped onto the first row in the physics step, then one frame's hop at the new speed.
  EXPECT_FLOAT_EQ(ball->Speed, 1.025f);
  // At speed 1.025 the frame after the snap adds 7 * 1.025 / 60, about 0.12, so the ball is near
  // 7.12 rather than exactly on the row.
  EXPECT_NEAR(ball->transform().position().z, 7 + DododEva_Manager::kRowStep * ball->Speed / 60,
              1e-4f);
  EXPECT_NEAR(ball->hopPhase(), ball->Speed / 60, 1e-5f) << "a new hop";
  EXPECT_EQ(manager->PrevZ, 32);
  GameObject* next = NewestTile();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->transform().position().z, 32);
  EXPECT_EQ(next->transform().position().y, DododEva_Manager::kTileY);
  EXPECT_LE(std::fabs(next->transform().position().x), DododEva_Manager::kSpreadX);
  const auto& played = engine.Get<Haptics>().played();
  EXPECT_NE(std::find(played.begin(), played.end(), HapticPattern::LightImpact), played.end());
  Frames(1);
  EXPECT_EQ(next->GetComponent<Animator>()->currentState(), "Rise");
}

TEST_F(DododEvaTest, TheSpeedStopsGrowingOnceItPassesTheCap) {
  OpenAndPlay();
  // Just under the cap, so this landing still adds a full step and is not clamped to 2.5. The
  // second landing starts above the cap and must leave the speed unchanged.
  ball->Speed = 2.49f;
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 1; }, 1.5f));
  EXPECT_FLOAT_EQ(ball->Speed, 2.49f + DododEva_Ball::kSpeedStep) << "the last step passes 2.5";
  const float capped = ball->Speed;
  // Every pad under the ball's line, so that it lands again.
  for (GameObject* pad : FindAllWithTag(DododEva_Manager::kBlockTag)) {
    Transform& tile = pad->parent()->transform();
    tile.SetPosition({0, DododEva_Manager::kTileY, tile.position().z});
  }
  ball->xPos = 0;
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 2; }, 1.5f));
  EXPECT_FLOAT_EQ(ball->Speed, capped);
}

TEST_F(DododEvaTest, AMissedTileEndsTheAttemptWhenTheHopPhasePassesTwo) {
  OpenAndPlay();
  ball->xPos = 40;  // far beside every tile
  // The phase grows by `Speed` / 60 each frame. At speed 1 and a limit of 2 that makes 120 frames:
  // the ball is checked after 117 and again after 122, either side of the limit.
  Frames(int(DododEva_Ball::kFallenPhase / ball->Speed * 60) - 3);
  EXPECT_FALSE(ball->lost());
  Frames(5);
  EXPECT_TRUE(ball->lost());
  EXPECT_EQ(engine.Get<Haptics>().played().back(), HapticPattern::Failure);
  const float z = ball->transform().position().z, y = ball->transform().position().y;
  Frames(10);
  EXPECT_EQ(ball->transform().position().z, z) << "no longer moves forward";
  EXPECT_LT(ball->transform().position().y, y) << "still falls";
  EXPECT_TRUE(RunUntil([] { return Active("LoseUi"); }, 3));
}

TEST_F(DododEvaTest, AMissWithTheNeededScoreEndsOnTheWinScreen) {
  OpenAndPlay();
  ball->xPos = 40;
  // Exactly the needed score, so the test also fixes that reaching the limit without passing it
  // counts as a win.
  core::GamesManager::Score = core::GamesManager::instance->neededScore;
  EXPECT_TRUE(RunUntil([] { return Active("WinUi"); }, 4));
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(DododEvaTest, NewTilesShrinkAndChangeColourByScoreBand) {
  Open();
  // Scale and colour change at different scores: 14 changes only the colour and 20 only the scale.
  // By 114 the colour is back at index 0 while the scale stays at 0.65.
  const struct {
    int score;
    float scale;
    size_t colour;
  } bands[] = {{0, 1, 0},      {13, 1, 0},      {14, 1, 1},      {19, 1, 1},
               {20, 0.95f, 1}, {39, 0.95f, 2},  {40, 0.9f, 2},   {60, 0.85f, 3},
               {80, 0.75f, 4}, {100, 0.65f, 5}, {114, 0.65f, 0}, {250, 0.65f, 0}};
  for (const auto& b : bands) {
    SCOPED_TRACE(b.score);
    core::GamesManager::Score = b.score;
    // Read before the call, because laying a tile moves `PrevZ` on to the new row.
    const float z = manager->PrevZ;
    manager->NewTile();
    GameObject* tile = NewestTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->transform().position().z, z + DododEva_Manager::kRowStep);
    EXPECT_EQ(tile->transform().localScale(), Vec3::One() * b.scale);
    Frames(1);  // the pad rises ahead of the tile's origin, where the ball lands, at any scale
    // The distance of 3 is in world units and must not shrink with the tile: at scale 0.65 the
    // pad's local offset has to be about 4.6.
    EXPECT_NEAR(tile->Child(0).transform().position().z, tile->transform().position().z + 3, 1e-4f);
    const auto* look = tile->Child(0).GetComponent<MeshRenderer>();
    EXPECT_EQ(look->material.color, manager->TileColors[b.colour]);
  }
}

TEST_F(DododEvaTest, OnlyMovementWhileHeldBelowTheTopFifthSteers) {
  OpenAndPlay();
  const float x0 = ball->xPos;
  Input(InputEvent::PointerDown(At(0.5f, 0.3f)));
  Input(InputEvent::PointerMove(At(0.6f, 0.3f)));
  EXPECT_NEAR(ball->xPos, x0 + 0.1f * DododEva_Ball::kSteerUnits, 0.02f);
  Input(InputEvent::PointerUp(At(0.6f, 0.3f)));
  const float x1 = ball->xPos;
  // The last release was at 0.6 of the width. Steering by absolute position, or from that old
  // point, would shift the ball by half a screen here.
  Input(InputEvent::PointerDown(At(0.1f, 0.3f)));
  EXPECT_EQ(ball->xPos, x1) << "a press elsewhere does not jump the ball";
  Input(InputEvent::PointerMove(At(0.05f, 0.3f)));
  EXPECT_NEAR(ball->xPos, x1 - 0.05f * DododEva_Ball::kSteerUnits, 0.02f);
  Input(InputEvent::PointerUp(At(0.05f, 0.3f)));
  const float x2 = ball->xPos;
  Input(InputEvent::PointerDown(At(0.5f, 0.9f)));
  Input(InputEvent::PointerMove(At(0.9f, 0.9f)));
  Input(InputEvent::PointerUp(At(0.9f, 0.9f)));
  EXPECT_EQ(ball->xPos, x2) << "the top fifth is the session's";
}

TEST_F(DododEvaTest, TheSceneSetsItsGravity) {
  // Gravity belongs to the engine and outlives a scene, so an upward pull is set first; a scene
  // that merely relied on the default would fail.
  engine.Get<Physics3D>().SetGravity({0, 3, 0});
  Open();
  EXPECT_EQ(engine.Get<Physics3D>().gravity(), Physics3D::kDefaultGravity);
}

}  // namespace
