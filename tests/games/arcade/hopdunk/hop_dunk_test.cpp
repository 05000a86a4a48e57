// Hop Dunk played in-process: its own scene inside a real session frame, taps injected as a
// player's, the ball carried through a hoop's triggers by hand where a test needs a sure path.
#include <gtest/gtest.h>

#include <vector>

#include "core/session/session_fixture.h"
#include "games/arcade/hopdunk/ball_hop_dunk.h"
#include "games/arcade/hopdunk/hop_dunk.h"
#include "games/arcade/hopdunk/scene.h"
#include "platform/render/animator.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::hopdunk;

namespace {

// Every test starts in a session already being played, with the ball still waiting for its own
// first tap. From there a test taps, places the ball's body by hand or calls the course directly,
// then steps frames so that physics, triggers and animations respond. The ball tracks the hoop it
// is in and which trigger it entered by, while the course counts passed hoops and moves groups,
// floor and ceiling ahead. Tests that loop over cases reopen the scene to start each one afresh.
class HopDunkTest : public test::SessionTest {
 protected:
  HopDunkTest() {
    Random::InitState(5);
    engine.Get<InputSystem>();
    RegisterHopDunkScene(engine.scenes());
    OpenFromHub(kBuildIndex, true);
  }
  void Tap() { TapAt(300); }

  // Looked up on each call, as are the accessors below, because reopening the scene replaces these
  // objects and a kept reference would dangle.
  static Ball_HopDunk& ball() { return *FindObjectOfType<Ball_HopDunk>(); }
  static Rigidbody2D& body() { return *ball().rb; }
  static HopDunk& course() { return *FindObjectOfType<HopDunk>(); }
  static GameObject& group(int i) { return course().CircleWithObstacles[size_t(i)]->gameObject(); }
  static GameObject& hoop(int i) { return *group(i).FindChild("Circle"); }
  // Children 0 and 1 of the hoop are the two rim pictures. The higher order is drawn on top, so
  // their signs show which half covers the ball.
  static int RimOrder(int hoopIndex, size_t rim) {
    return hoop(hoopIndex).Child(rim).GetComponent<SpriteRenderer>()->sortingOrder;
  }
  // Carries the still ball through heights `ys` (relative to the first hoop, on its centre
  // line), three physics steps at each.
  void CarryThroughFirstHoop(const std::vector<float>& ys) {
    Vec3 centre = hoop(0).transform().position();
    for (float y : ys) {
      // The velocity is cleared at every stop so that gravity gathered at one height does not
      // carry the ball on to the next. Triggers are noticed in physics steps, so the ball has to
      // rest at a height for a few frames.
      body().SetVelocity({});
      body().SetPosition({centre.x, centre.y + y});
      Frames(4);
    }
  }
  const std::vector<HapticPattern>& haptics() { return engine.Get<Haptics>().played(); }
};

TEST_F(HopDunkTest, TheBallWaitsForTheFirstTapWhichHidesTheHintAndJumps) {
  EXPECT_TRUE(Active("TapToStartGo"));
  float x = body().position().x;
  Frames(30);
  EXPECT_FLOAT_EQ(body().position().x, x) << "no forward motion before the first tap";
  EXPECT_FALSE(ball().gameStarted());

  TapAt(0.85f * float(Screen::height()));  // in the session's strip: not a tap of the game
  EXPECT_FALSE(ball().gameStarted());

  Tap();
  EXPECT_TRUE(ball().gameStarted());
  EXPECT_FALSE(Active("TapToStartGo"));
  EXPECT_FLOAT_EQ(body().gravityScale(), 2);
  EXPECT_GT(body().velocity().y, 4);  // the jump, less a frame or two of gravity
  Frames(30);  // half a second: 2 units a second to the right, the camera 0.9 ahead
  EXPECT_NEAR(body().position().x - x, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(ball().CameraTr->position().x, body().position().x + 0.9f);
}

// A point needs the trigger opposite to the one the ball came in by. In the first path 0.6 enters
// by the top and the later heights reach the bottom trigger, which scores and clears the entry.
// Going from 0.35 back up to 1.2 meets only the top again, so the ball still counts as inside and
// `prevTrigger` keeps its value.
TEST_F(HopDunkTest, PassingThroughTheRimScoresLeavingTheWayInDoesNot) {
  struct Path {
    const char* what;
    std::vector<float> ys;
    const char* entry;
    int score;
    int backRim, frontRim;  // drawing orders of the rim's two pictures once entered
  };
  const Path paths[] = {
      {"down through", {0.6f, 0.35f, 0, -0.35f, -1.2f}, "TopTrigger", 1, -2, 2},
      {"in from the top, back out", {0.6f, 0.35f, 1.2f}, "TopTrigger", 0, -2, 2},
      {"up through", {-0.6f, -0.35f, 0, 0.35f, 1.2f}, "BottomTrigger", 1, 2, -2},
      {"in from below, back out", {-0.6f, -0.35f, -1.2f}, "BottomTrigger", 0, 2, -2},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    OpenFromHub(kBuildIndex, true);
    engine.Get<Haptics>().ClearPlayed();
    // Only the first height is visited here, so the state on entry can be checked before the
    // remaining heights complete or abandon the pass.
    CarryThroughFirstHoop({path.ys[0]});
    EXPECT_TRUE(ball().inCircle());
    EXPECT_EQ(ball().prevTrigger(), path.entry);
    EXPECT_FLOAT_EQ(ball().PassedCircleX, hoop(0).transform().position().x);
    EXPECT_EQ(RimOrder(0, 0), path.backRim);
    EXPECT_EQ(RimOrder(0, 1), path.frontRim);

    CarryThroughFirstHoop({path.ys.begin() + 1, path.ys.end()});
    EXPECT_EQ(core::GamesManager::Score, path.score);
    EXPECT_EQ(course().completedCicles(), path.score);
    EXPECT_EQ(ball().inCircle(), path.score == 0);
    EXPECT_EQ(ball().prevTrigger(), path.score ? "" : path.entry);
    EXPECT_EQ(haptics().size(), size_t(path.score));
  }
}

TEST_F(HopDunkTest, InsideAHoopTheBallStaysPutAndIgnoresTaps) {
  // This starts the run first. Otherwise the ball would stand still for want of a first tap, and
  // the check on x would prove nothing about the hoop.
  Tap();
  CarryThroughFirstHoop({0.6f});
  ASSERT_TRUE(ball().inCircle());
  // With gravity on, the ball would fall out of the hoop, and its vertical speed would no longer
  // tell whether the tap had made it jump.
  body().SetGravityScale(0);  // hold it in the hoop
  body().SetVelocity({});
  float x = body().position().x;
  Tap();
  Frames(20);
  EXPECT_FLOAT_EQ(body().position().x, x);
  EXPECT_FLOAT_EQ(body().velocity().y, 0) << "the tap did not jump";
}

TEST_F(HopDunkTest, EachPassedHoopPlaysItsGroupInTurnAndMovesItAhead) {
  float prevX = course().prevX();
  for (int n = 1; n <= 5; ++n) {
    course().CircleComplete();
    // The four groups are used in rotation: calls 1 to 4 take groups 0 to 3, and call 5 takes
    // group 0 again, which by then has been moved ahead.
    const int used = (n - 1) % 4;
    EXPECT_TRUE(group(used).GetComponent<Animator>()->IsInState(HopDunk::kPassedState)) << n;
    Frames(40);  // the animation ends and its event moves the group
    EXPECT_FALSE(group(used).GetComponent<Animator>()->IsInState(HopDunk::kPassedState));
    Vec3 at = group(used).transform().position();
    // The gap is measured from the group placed before this one, not from the group's own old
    // place, so `prevX` is updated at the end of each round.
    EXPECT_GE(at.x - prevX, 6.5f);
    EXPECT_LE(at.x - prevX, 7.3f);
    EXPECT_FLOAT_EQ(at.y, -0.13f);
    // The group itself keeps a fixed height; only the hoop inside it varies, within -1 to 2.
    Vec3 local = hoop(used).transform().localPosition();
    EXPECT_FLOAT_EQ(local.x, 0.67f);
    EXPECT_GE(local.y, -1);
    EXPECT_LE(local.y, 2);
    prevX = at.x;
  }
  EXPECT_EQ(course().completedCicles(), 5);
}

TEST_F(HopDunkTest, FloorAndCeilingLeapFrogEveryTwentyUnits) {
  // The course watches its parent's x, so moving the parent by hand stands in for the run. Past 20
  // the first floor and ceiling pieces jump ahead by 38.26 while the second floor piece stays;
  // past 40 it is the second one's turn.
  Transform& carrier = course().transform().parent()->gameObject().transform();
  const float floor0 = course().Floor[0]->position().x, floor1 = course().Floor[1]->position().x;
  const float ceil0 = course().Ceil[0]->position().x;
  carrier.SetPosition({19.9f, 0, -10});
  Frames(1);
  EXPECT_EQ(course().floorReplace(), 0);
  carrier.SetPosition({20.1f, 0, -10});
  Frames(1);
  EXPECT_EQ(course().floorReplace(), 1);
  EXPECT_FLOAT_EQ(course().Floor[0]->position().x, floor0 + 38.26f);
  EXPECT_FLOAT_EQ(course().Ceil[0]->position().x, ceil0 + 38.26f);
  EXPECT_FLOAT_EQ(course().Floor[1]->position().x, floor1);
  carrier.SetPosition({40.1f, 0, -10});
  Frames(1);
  EXPECT_EQ(course().floorReplace(), 2);
  EXPECT_FLOAT_EQ(course().Floor[1]->position().x, floor1 + 38.26f);
}

TEST_F(HopDunkTest, AnObstacleEndsTheAttemptOnTheScreenTheScoreDecides) {
  for (bool reached : {false, true}) {
    SCOPED_TRACE(reached ? "needed score reached" : "below the needed score");
    OpenFromHub(kBuildIndex, true);
    if (reached) core::GamesManager::instance->AddScore(core::GamesManager::instance->neededScore);
    engine.Get<Haptics>().ClearPlayed();
    // The tap sets `gameStarted`, so finding it false after the crash shows that the death cleared
    // it.
    Tap();
    body().SetPosition({body().position().x, -3.7f});  // onto the floor
    // The downward speed replaces the jump's upward one, which would lift the ball off the floor
    // before the contact counted.
    body().SetVelocity({0, -3});
    ASSERT_TRUE(RunUntil([] { return ball().dead(); }, 1));
    EXPECT_FALSE(ball().gameStarted());
    EXPECT_FALSE(ball().GetComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(ball().DeathPS->isAlive());
    // Half a second lets the end screen appear and gives a repeated contact time to show up. The
    // haptics list must still hold a single failure, so death is handled once, and the jump itself
    // adds no haptic.
    Frames(30);
    EXPECT_EQ(Active("WinUi"), reached);
    EXPECT_EQ(Active("LoseUi"), !reached);
    EXPECT_EQ(haptics(), std::vector{HapticPattern::Failure}) << "one death";
  }
}

}  // namespace
