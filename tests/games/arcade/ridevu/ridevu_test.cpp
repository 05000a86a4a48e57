// RidEvu in its session: the start and the turns of the ball, the top fifth left to the
// session, the fall at the first turn the ball runs past, diamonds, tiles falling behind, the
// spawner's rhythm and the scene's own gravity.
#include <cmath>
#include <vector>

#include "core/session/session_fixture.h"
#include "games/arcade/ridevu/ball_controller.h"
#include "games/arcade/ridevu/camera_follow.h"
#include "games/arcade/ridevu/platform_spawner.h"
#include "games/arcade/ridevu/rid_evu_game.h"
#include "games/arcade/ridevu/scene.h"
#include "games/arcade/ridevu/trigger_checker.h"
#include "platform/input/input_system.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/screen.h"
#include "platform/scene/find.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::ridevu;

namespace {

class RidEvuTest : public test::SessionTest {
 protected:
  RidEvuTest() {
    RegisterRidEvuScene(engine.scenes());
    Random::InitState(5);
  }
  void OpenAndPlay() {
    LoadGame(kRidEvuScene);
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
    ball = FindObjectOfType<BallController>();
    spawner = FindObjectOfType<PlatformSpawner>();
  }
  // A press and release at `heightShare` of the screen height, one frame each.
  void Tap(float heightShare = 0.3f) {
    const Vec2 at{270, heightShare * float(Screen::height())};
    engine.Get<InputSystem>().Inject(InputEvent::PointerDown(at));
    Frames(1);
    engine.Get<InputSystem>().Inject(InputEvent::PointerUp(at));
    Frames(1);
  }
  // A floor under the whole path, so that the ball never runs off it.
  static void SafetyFloor() {
    auto& floor = GameObject::Create("SafetyFloor");
    floor.transform().SetPosition({0, -0.3f, 0});
    floor.AddComponent<BoxCollider>().SetSize({1000, 0.1f, 1000});
  }
  static std::vector<GameObject*> Tiles() {
    std::vector<GameObject*> tiles;
    for (TriggerChecker* t : FindObjectsOfType<TriggerChecker>())
      tiles.push_back(t->gameObject().parent());
    return tiles;
  }

  BallController* ball = nullptr;
  PlatformSpawner* spawner = nullptr;
};

TEST_F(RidEvuTest, TheFirstTapStartsAlongXAndLaterTapsTurnButNotFromTheTopFifth) {
  OpenAndPlay();
  SafetyFloor();
  ASSERT_TRUE(ball && spawner);
  const float speed = ball->speed;
  const struct {
    float height;
    Vec3 moveSpeed;
    const char* what;
  } taps[] = {
      {0.3f, {speed, 0, 0}, "the first tap starts the run without turning"},
      {0.3f, {0, 0, speed}, "moving along x, a tap turns to z"},
      {0.85f, {0, 0, speed}, "a tap in the top fifth is the session's"},
      {0.3f, {speed, 0, 0}, "moving along z, a tap turns back to x"},
  };
  EXPECT_FALSE(ball->started());
  for (const auto& t : taps) {
    SCOPED_TRACE(t.what);
    Tap(t.height);
    Frames(2);
    EXPECT_TRUE(ball->started());
    EXPECT_EQ(ball->moveSpeed(), t.moveSpeed);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity(), t.moveSpeed);
  }
}

TEST_F(RidEvuTest, TheBallRunsOffWhereThePathTurnsAndTheAttemptEnds) {
  OpenAndPlay();
  ASSERT_TRUE(ball);
  // The path is monotone, so the tiles still at z = 0 are the straight run from the start.
  float runEnd = -1000;
  for (GameObject* tile : Tiles())
    if (std::fabs(tile->transform().position().z) < 1e-4f)
      runEnd = std::max(runEnd, tile->transform().position().x);
  const float edge = runEnd + spawner->platform->transform().localScale().x / 2;

  Tap();
  ASSERT_TRUE(RunUntil([&] { return ball->fellOff(); }, 20));
  const float x = ball->transform().position().x;
  EXPECT_GE(x, edge - 1e-3f) << "still over the last tile";
  EXPECT_LE(x, edge + ball->speed / 60 + 1e-3f) << "fell a frame late";
  EXPECT_TRUE(RidEvuGame::instance->gameOver);
  EXPECT_TRUE(FindObjectOfType<CameraFollow>()->gameOver);

  const Ref<GameObject> fallen(ball->gameObject());
  const size_t tilesAtEnd = Tiles().size();
  Frames(int(BallController::kFallenSeconds * 60) + 2);
  EXPECT_FALSE(fallen) << "gone a second after it left the path";
  EXPECT_LE(Tiles().size(), tilesAtEnd) << "no tile laid after the end";
  EXPECT_TRUE(RunUntil([] { return Active("LoseUi"); }, 3));
}

TEST_F(RidEvuTest, AFallWithTheNeededScoreEndsOnTheWinScreen) {
  OpenAndPlay();
  Tap();
  core::GamesManager::Score = core::GamesManager::instance->neededScore;
  EXPECT_TRUE(RunUntil([] { return Active("WinUi"); }, 20));
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(RidEvuTest, ADiamondOnTheWayScoresWithAPulseAndASparkle) {
  OpenAndPlay();
  GameObject& diamond =
      Instantiate(spawner->diamonds, {-2.4f, PlatformSpawner::kDiamondHeight, 0}, Quat::Identity());
  const Ref<GameObject> gem(diamond);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !gem; }, 1));
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_TRUE(FindObject("particle")) << "the pick-up effect";
  const auto& played = engine.Get<Haptics>().played();
  EXPECT_NE(std::find(played.begin(), played.end(), HapticPattern::LightImpact), played.end());
}

TEST_F(RidEvuTest, ATileTheBallHasLeftDropsAfterAFifthOfASecondAndGoesTwoSecondsLater) {
  OpenAndPlay();
  SafetyFloor();
  Rigidbody* first = nullptr;  // the run-up tile the ball starts on
  for (GameObject* tile : Tiles())
    if (tile->transform().position().x < -3.5f) first = tile->GetComponent<Rigidbody>();
  ASSERT_TRUE(first);
  const Ref<Rigidbody> tile(*first);
  Tap();
  // The ball's sphere clears the tile's trigger (0.9 of the tile) 0.89 units on.
  const float leaveSeconds = (0.54f + 0.35f) / ball->speed;
  Frames(int((leaveSeconds + TriggerChecker::kDropDelay) * 60) - 3);
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->isKinematic());
  Frames(6);
  EXPECT_FALSE(tile->isKinematic());
  EXPECT_TRUE(tile->useGravity());
  Frames(int(TriggerChecker::kFallSeconds * 60) + 2);
  EXPECT_FALSE(tile && tile->gameObject().activeInHierarchy());
}

TEST_F(RidEvuTest, TwentyTilesAtStartThenOneEveryFifthOfASecondOnceRunning) {
  OpenAndPlay();
  SafetyFloor();
  const size_t runUp = 3, first = 1;
  EXPECT_EQ(Tiles().size(), first + runUp + PlatformSpawner::kStartTiles);
  Vec3 last = spawner->lastTilePosition();
  const size_t atStart = Tiles().size();
  Tap();
  Frames(60);  // new tiles at 0.1, 0.3, 0.5, 0.7 and 0.9 s
  EXPECT_EQ(Tiles().size(), atStart + 5);
  const Vec3 now = spawner->lastTilePosition();
  EXPECT_NEAR((now.x - last.x) + (now.z - last.z),
              5 * spawner->platform->transform().localScale().x, 1e-3f)
      << "each tile one step along x or z";
}

TEST_F(RidEvuTest, OverALongRunThePathAheadAndTheTilesInPlayStayBounded) {
  OpenAndPlay();
  // The ball runs straight on over the floor, leaving the path at its first turn: the tiles it
  // never crosses do not fall, so only the spawner clears them.
  SafetyFloor();
  Tap();
  const float step = spawner->platform->transform().localScale().x;
  auto steps = [step](Vec3 p) { return (p.x + p.z) / step; };
  // The reach ahead and behind, a tile either way for the rhythm, and the scene's own four.
  const size_t bound = PlatformSpawner::kTilesAhead + PlatformSpawner::kTilesBehind + 2 + 4;
  for (int second = 1; second <= 180; ++second) {
    Frames(60);
    const float ahead = steps(spawner->lastTilePosition()) - steps(ball->transform().position());
    ASSERT_LE(ahead, PlatformSpawner::kTilesAhead + 1) << second << " s";
    ASSERT_GE(ahead, PlatformSpawner::kTilesAhead - 10) << second << " s: the path keeps up";
    ASSERT_LE(Tiles().size(), bound) << second << " s";
    ASSERT_LE(FindObjectsOfType<TriggerChecker>(true).size(), bound) << second << " s: tiles made";
    ASSERT_LE(FindAllWithTag(BallController::kDiamondTag).size(), bound)
        << second << " s: diamonds";
  }
}

TEST_F(RidEvuTest, TheSceneUsesTheDefaultGravityWhateverAnEarlierSceneSet) {
  engine.Get<Physics3D>().SetGravity({0, 3, 0});
  OpenAndPlay();
  EXPECT_EQ(engine.Get<Physics3D>().gravity(), Physics3D::kDefaultGravity);
}

}  // namespace
