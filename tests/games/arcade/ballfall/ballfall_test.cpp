// The ball-fall game in its session: the jump and the parachute, the fever gauge, fever itself,
// rings and the recycling of ring groups from the third point, obstacles in and out of fever,
// the camera that only goes down, the start screen's pause and the scene's gravity.
#include "core/session/session_fixture.h"
#include "games/arcade/ballfall/ball.h"
#include "games/arcade/ballfall/camera_follow_ball_fall.h"
#include "games/arcade/ballfall/obstacle.h"
#include "games/arcade/ballfall/ring.h"
#include "games/arcade/ballfall/scene.h"
#include "platform/input/input_system.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::ballfall;

namespace {

class BallFallTest : public test::SessionTest {
 protected:
  // The fixed seed makes the random draws repeat from run to run. The scene has to be registered
  // before Open() loads it.
  BallFallTest() {
    RegisterBallFallScene(engine.scenes());
    Random::InitState(5);
  }
  void Open() {
    LoadGame(kBallFallScene);
    // Each load builds a new ball, so the pointer is looked up again here; one kept from an
    // earlier load must not be used.
    ball = FindObjectOfType<Ball>();
  }
  // Runs one frame after the play tap, and tests that count frames must include it.
  void OpenAndPlay() {
    Open();
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // Returns after the frame that handles the press, so its effects can be checked at once. The
  // pointer stays down until Release().
  void Press() {
    engine.Get<InputSystem>().Inject(InputEvent::PointerDown({270, 300}));
    Frames(1);
  }
  void Release() {
    engine.Get<InputSystem>().Inject(InputEvent::PointerUp({270, 300}));
    Frames(1);
  }
  // An open shaft: every obstacle out of the way.
  static void ClearObstacles() {
    // Touches only the obstacles present now; a group added later brings its own.
    for (GameObject* o : FindAllWithTag(Obstacle::kTag)) o->SetActive(false);
  }
  float BallY() const { return ball->transform().position().y; }
  int Parachute() const { return ball->ParashuteAnim->GetInteger("Anim"); }

  Ball* ball = nullptr;
};

TEST_F(BallFallTest, EveryPressJumpsAndOpensTheParachuteUntilRelease) {
  OpenAndPlay();
  ClearObstacles();
  // Lets the ball pick up falling speed first. The speed expected after the press has no falling
  // part, so the jump must cancel the fall before it pushes.
  Frames(20);
  Press();
  EXPECT_TRUE(ball->Pressed);
  EXPECT_TRUE(ball->ParachuteEnabled);
  EXPECT_EQ(Parachute(), Ball::kParachuteOpen);
  EXPECT_EQ(ball->RB->drag(), Ball::kParachuteDrag);
  // From standing still: the jump's impulse and the parachute's, on 8 kg.
  EXPECT_NEAR(ball->RB->velocity().y,
              (Ball::kJumpImpulse + Ball::kParachuteImpulse) / ball->RB->mass(), 1e-3f);
  Frames(2);
  EXPECT_LE(ball->RB->velocity().Length(), ball->maxSpeed + 1e-3f) << "capped in the next step";
  Frames(30);
  EXPECT_TRUE(ball->ParachuteEnabled) << "open while held";
  Release();
  EXPECT_FALSE(ball->Pressed);
  EXPECT_FALSE(ball->ParachuteEnabled);
  EXPECT_EQ(Parachute(), Ball::kParachuteClosed);
  EXPECT_EQ(ball->RB->drag(), 0);
}

TEST_F(BallFallTest, TheGaugeFillsWhileFallingAndDrainsUnderTheParachute) {
  OpenAndPlay();
  ClearObstacles();
  Frames(30);
  // The play frame and thirty more.
  EXPECT_NEAR(ball->CurFeverVal, 31.0f / 60 / Ball::kFillSeconds, 1e-4f);
  ball->CurFeverVal = 0.5f;
  Press();
  // Press() ran one frame, so these make 60: one second of draining, or 1 / kDrainSeconds of the
  // gauge.
  Frames(59);
  EXPECT_NEAR(ball->CurFeverVal, 0.5f - 1 / Ball::kDrainSeconds, 1e-3f);
  EXPECT_FLOAT_EQ(ball->FeverCircle->fillAmount(), ball->CurFeverVal);
}

TEST_F(BallFallTest, AFullGaugeStartsAboutASecondOfFeverThroughObstacles) {
  OpenAndPlay();
  ClearObstacles();
  auto* sphere = ball->GetComponent<SphereCollider>();
  ball->CurFeverVal = 1;
  Frames(1);
  EXPECT_TRUE(ball->isFever);
  // As a trigger the sphere still reports contacts but is not stopped by them, which lets the ball
  // pass through obstacles.
  EXPECT_TRUE(sphere->isTrigger());
  EXPECT_TRUE(ball->FeverPS->isPlaying());
  Press();  // presses do nothing in fever
  EXPECT_FALSE(ball->ParachuteEnabled);
  Release();
  // Half a second more than fever should last, so a fever that never ends fails here.
  ASSERT_TRUE(RunUntil([&] { return !ball->isFever; }, 1.5f));
  EXPECT_FALSE(sphere->isTrigger());
  EXPECT_FALSE(ball->FeverPS->isPlaying());
}

TEST_F(BallFallTest, RingsScoreAndFromTheThirdPointTheOldestGroupMovesBelow) {
  OpenAndPlay();
  ClearObstacles();
  // A copy of the list, because the ball changes its own. Each Ref turns false once its object is
  // destroyed, which the checks below use to see which groups are gone.
  const std::vector<Ref<GameObject>> start = ball->CircleParents;
  ASSERT_EQ(start.size(), 5u);
  GameObject* firstRing = start[0]->FindChild("ring");
  const Ref<GameObject> passed(*firstRing);
  float before = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (core::GamesManager::Score == 1) return true;
        // RunUntil calls this before each frame, so the value kept is the gauge one frame before
        // the point. The rise is then the ring's bonus plus one frame of normal filling.
        before = ball->CurFeverVal;
        return false;
      },
      3));
  EXPECT_NEAR(ball->CurFeverVal - before, Ball::kRingFever + 1.0f / 60 / Ball::kFillSeconds, 1e-5f);
  EXPECT_FALSE(firstRing->GetComponent<Collider3D>()->enabled());
  EXPECT_TRUE(firstRing->GetComponent<ring>()->anim->GetBool("finish"));
  EXPECT_EQ(engine.Get<Haptics>().played().back(), HapticPattern::LightImpact);
  // The cast cuts the frame count down, and two more frames make up for it before the ring is
  // expected to be gone.
  Frames(int(ring::kFinishSeconds * 60) + 2);
  EXPECT_FALSE(passed);

  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 2; }, 3));
  EXPECT_EQ(ball->CircleParents.size(), 5u);
  EXPECT_TRUE(start[0]) << "the first two points keep every group";
  EXPECT_EQ(ball->CircleParents.front().get(), start[0].get());

  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 3; }, 3));
  Frames(1);
  EXPECT_FALSE(start[0]) << "the oldest group is gone";
  // Still five: one group went and one was added, so the former second group now leads the list.
  ASSERT_EQ(ball->CircleParents.size(), 5u);
  EXPECT_EQ(ball->CircleParents.front().get(), start[1].get());
  const float gap =
      ball->CircleParents.back()->transform().position().y - start[4]->transform().position().y;
  // The gap is the new group's height minus that of the group that was last before, so a group
  // placed lower gives a negative number.
  EXPECT_GE(gap, Ball::kNextGroupMin);
  EXPECT_LE(gap, Ball::kNextGroupMax);
}

TEST_F(BallFallTest, ARingPassedInFeverScoresAndTheGaugeStopsAtOne) {
  OpenAndPlay();
  ClearObstacles();
  // The full gauge starts fever above the ring. Fever drains it on the way down, hence the second
  // filling just before the pass.
  ASSERT_TRUE(RunUntil([&] { return BallY() < -5; }, 2));
  ball->CurFeverVal = 1;
  // Topped up again inside the ring, so the pass finds the gauge nearly full.
  ASSERT_TRUE(RunUntil([&] { return BallY() < -7.3f; }, 1));
  ball->CurFeverVal = 1;
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 1; }, 1));
  EXPECT_TRUE(ball->isFever);
  // In fever a full gauge lasts one second, so one frame takes 1/60. Without the clamp the ring's
  // bonus would leave it above 1.
  EXPECT_NEAR(ball->CurFeverVal, 1 - 1.0f / 60, 1e-4f) << "clamped, then one frame drained";
}

TEST_F(BallFallTest, AnObstacleShattersInFeverAndEndsTheAttemptOtherwise) {
  const struct {
    bool fever;
    bool reachedNeeded;
    const char* result;  // the screen that ends the attempt, or none
  } cases[] = {{true, false, nullptr}, {false, false, "LoseUi"}, {false, true, "WinUi"}};
  // Each case opens the scene afresh, since the one before may have left a dead ball or a
  // shattered bar.
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.fever ? "in fever" : "not in fever") +
                 (k.reachedNeeded ? ", needed score reached" : ""));
    OpenAndPlay();
    // Sets the score directly to the needed value, so the crash leads to the win screen instead of
    // the losing one.
    if (k.reachedNeeded) core::GamesManager::Score = core::GamesManager::instance->neededScore;
    // The second group's turning bar, held level across the shaft.
    GameObject* group = ball->CircleParents[1].get();
    GameObject* mill = group->FindChild("Obstacle");
    ASSERT_TRUE(mill);
    // Switches off only the component that turns the bar; the object stays active, so the ball can
    // still hit it.
    mill->GetComponent<Obstacle>()->SetEnabled(false);
    mill->transform().SetLocalEulerAngles({0, 0, 0});
    const float millY = mill->transform().position().y;
    ball->CurFeverVal = k.fever ? 1 : 0;
    // Fever has to begin in this frame, before the ball is put above the bar.
    Frames(1);
    ball->RB->SetPosition({0, millY + 1.2f, 0});
    // At 5 units a second the 1.2 units down to the bar take 0.24 s, about 15 frames, so the 20
    // frames below include the contact.
    ball->RB->SetVelocity({0, -5, 0});
    Frames(20);

    const auto pieces = mill->FindChild("Pieces");
    EXPECT_EQ(ball->dead(), !k.fever);
    EXPECT_EQ(mill->GetComponent<MeshRenderer>()->enabled(), !k.fever);
    EXPECT_EQ(pieces->childCount() == 0, k.fever) << "pieces detached when it shatters";
    // In the fever case this runs the full three seconds, to show that no end screen comes up.
    const bool ended = RunUntil([] { return Active("LoseUi") || Active("WinUi"); }, 3);
    EXPECT_EQ(ended, k.result != nullptr);
    if (k.result) {
      EXPECT_TRUE(Active(k.result));
    }
    if (!k.fever) {
      // On a crash the ball is shrunk to nothing and its body made kinematic, so it neither shows
      // nor falls on while the end screen is awaited.
      EXPECT_EQ(ball->transform().localScale(), Vec3::Zero());
      EXPECT_TRUE(ball->RB->isKinematic());
      EXPECT_TRUE(FindObject("DeathPsGO"));
      const auto& played = engine.Get<Haptics>().played();
      EXPECT_NE(std::find(played.begin(), played.end(), HapticPattern::Failure), played.end());
    }
  }
}

TEST_F(BallFallTest, TheCameraFollowsDownButNotUp) {
  OpenAndPlay();
  ClearObstacles();
  auto* camera = FindObjectOfType<CameraFollowBallFall>();
  Frames(30);
  const float low = camera->transform().position().y;
  EXPECT_LT(low, -CameraFollowBallFall::kBelowBall);
  EXPECT_EQ(camera->transform().position().z, CameraFollowBallFall::kDepth);
  Press();
  // Starts far below the heights in this test, so the first sample replaces it.
  float highest = -1000;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    highest = std::max(highest, camera->transform().position().y);
  }
  EXPECT_LE(highest, low + 1e-4f);
  // Proves that the ball really climbed above the lowest height the camera has followed; otherwise
  // a camera that stood still would prove nothing.
  EXPECT_GT(BallY() - CameraFollowBallFall::kBelowBall, camera->LastPlayerY) << "the ball rose";
}

TEST_F(BallFallTest, TheShaftWaitsBehindTheStartScreenUnderItsOwnGravity) {
  // An upward pull that the scene would not use, so the -25 checked at the end must have been set
  // by the scene as it loaded.
  engine.Get<Physics3D>().SetGravity({0, 3, 0});
  Open();
  const float y = BallY();
  // Frames still run here, but with a time scale of 0 no game time passes, so the ball must keep
  // exactly the same height.
  Frames(10);
  EXPECT_EQ(Time::timeScale(), 0) << "the ball does not start time behind the start screen";
  EXPECT_EQ(BallY(), y);
  EXPECT_EQ(engine.Get<Physics3D>().gravity(), Vec3(0, -25, 0));
}

}  // namespace
