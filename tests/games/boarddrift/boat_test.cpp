/*
 * Checks the board's driving in two ways: the static angle and exit rules against tables of
 * values, and the live board in a loaded scene. The scene tests open a run, change the board, a
 * sling point or the pointer directly, and then step frames, because input and trigger areas take
 * effect only when a frame runs. The board, the scores and the session are reached through static
 * instances, so each scene test opens the scene before it touches them.
 */
#include "games/boarddrift/boat.h"

#include "board_drift_fixture.h"
#include "games/boarddrift/ui_controller.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/scene/find.h"

using namespace platform;
using namespace games::boarddrift;

namespace {

// The correction is the amount to subtract: 46 gives -44, and 350 gives -10, which is why its
// target is 360 and not 0. Exact halves go down, 45 to 0 and 135 to 90; rounding halves to even
// would pass the first and fail the second.
TEST(BoatRulesTest, ReleaseSnapsToTheNearestRightAngle) {
  struct Case {
    float angle, target;
  } cases[] = {{44, 0}, {46, 90}, {45, 0}, {0, 0}, {135, 90}, {350, 360}, {269.9f, 270}};
  for (const Case& c : cases)
    EXPECT_NEAR(c.angle - Boat::AngleCorrectionFor(c.angle), c.target, 1e-3f) << c.angle;
}

TEST(BoatRulesTest, APerfectExitIsJudgedAlongTheAxisTheAngleGives) {
  // The sling point 1.9 units away on one axis and 5 on the other.
  const Vec2 onX{1.9f, 5}, onY{5, -1.9f};
  // onY carries -1.9, so the cases judged along y pass only if the distance is taken without its
  // sign.
  struct Case {
    float angle;
    Vec2 offset;
    bool perfect;
  } cases[] = {
      {0, onX, true},        {0, onY, false},
      {135, onX, true},      {135, onY, false},  // k 0, 3: x
      {90, onY, true},       {90, onX, false},
      {45, onY, true},       {270, onY, true},  // k 1, 2: y
      {175, onX, true},                         // k 4 is 0's axis
      {0, {2.39f, 0}, true}, {0, {2.41f, 0}, false},
      {0, {1.41f, 0}, true}, {0, {1.39f, 0}, false},
  };
  // With 1.9 as the distance and 0.5 as the tolerance, 1.41 and 2.39 pass while 1.39 and 2.41
  // fail. The 5 on the other axis is far outside that band, so picking the wrong axis flips the
  // result.
  for (const Case& c : cases)
    EXPECT_EQ(Boat::IsPerfectExit(c.angle, c.offset, 1.9f, 0.5f), c.perfect)
        << c.angle << " (" << c.offset.x << ", " << c.offset.y << ")";
}

class BoatTest : public test::BoardDriftTest {
 protected:
  // A free-standing sling point `distance` units to the board's right.
  GameObject& SlingPointAt(float distance) {
    // The object has neither tag nor collider, so a test must hand it to the board itself or add
    // both, as the overlap test does.
    GameObject& sling = GameObject::Create("TestSlingPoint");
    const Vec2 p = boat().rb->position();
    sling.transform().SetPosition({p.x + distance, p.y, boat().transform().position().z});
    return sling;
  }
};

TEST_F(BoatTest, ARunStartsOnPlayAndEachScoreAssignmentIsASessionPoint) {
  Open();
  EXPECT_FALSE(boat().isPlaying);
  const int before = core::GamesManager::Score;
  games::boarddrift::MainMenuGUI::instance->OnPlayButtonClick();
  Frames(1);
  EXPECT_TRUE(boat().isPlaying);
  EXPECT_EQ(core::GamesManager::Score, before + 1) << "the reset to 0 counts";
  int fired = 0;
  score().OnScoredHighscore.Add([&](int) { ++fired; });
  // Three assignments make three session points whatever their values, which takes before + 1 to
  // before + 4. The lifetime score sums the values, 4 + 4 + 2 = 10, and the highscore event fires
  // once because the second 4 only equals the record.
  score().SetScore(4);
  score().SetScore(4);
  score().SetScore(2);
  EXPECT_EQ(core::GamesManager::Score, before + 4);
  EXPECT_EQ(score().lifeTimeScore(), 10);
  EXPECT_EQ(score().highScore(), 4);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(VantorGameManager::instance->numberOfGames(), 1);
}

TEST_F(BoatTest, TyingBeyondReachDoesNothingAndThePressIsNotRemembered) {
  OpenAndRun();
  GameObject& far = SlingPointAt(3.4f);
  boat()._slingPoint = far;
  // With the point and the flag both set, only the distance is left to refuse the rope.
  boat().isDetectedSlingPoint = true;
  Press();
  Frames(1);
  EXPECT_FALSE(boat().isRotate);
  far.transform().SetPosition(far.transform().position() - Vec3{1, 0, 0});  // now in reach
  Frames(2);
  EXPECT_FALSE(boat().isRotate) << "holding on does not tie later";
  Release();
  Frames(1);
  Press();
  Frames(1);
  EXPECT_TRUE(boat().isRotate);
  // 3.4 less the 1 unit moved; the tolerance covers what the board drives in the frames between.
  EXPECT_NEAR(boat()._distanceJoint->distance(), 2.4f, 0.2f);
}

TEST_F(BoatTest, AReleaseWithoutARopeStillSnapsTheAngle) {
  OpenAndRun();
  // Off by no more than the last step of the correction (angleSpeed x frame of the way).
  auto squareWithin = [&](float target, float turned) {
    // DeltaAngle goes the short way round, so an angle just under 360 still counts as close to 0.
    return std::fabs(mathf::DeltaAngle(boat().angle(), target)) <=
           turned * boat().angleSpeed / 60 + 1e-3f;
  };
  boat().rb->SetRotation(30);
  boat().Detach();
  Frames(30);
  EXPECT_TRUE(squareWithin(0, 30)) << boat().angle();
  EXPECT_FALSE(boat().isAngleCorrecting);

  boat().rb->SetRotation(0);
  boat().Detach();  // already square: nothing moves
  EXPECT_FALSE(boat().isAngleCorrecting);
  boat().rb->SetRotation(100);
  boat().Detach();
  Frames(2);
  boat().Detach();  // a second release while correcting changes nothing
  Frames(30);
  // From 100 to 90 is a turn of 10 degrees, so the error allowed is about a third of that for the
  // turn from 30.
  EXPECT_TRUE(squareWithin(90, 10)) << boat().angle();
}

TEST_F(BoatTest, DrivingRoundSlingPointsScoresAndSwingsAQuarterTurn) {
  OpenAndRun();
  const int ties = Drive(12);
  // Lower bounds, as Drive returns early when the board dies: a run cut short fails here too.
  EXPECT_GE(ties, 3);
  EXPECT_GE(score().score(), ties);
  EXPECT_GE(road().sectionCounter(), 8);
  const float a = boat().angle();
  EXPECT_NEAR(std::fabs(mathf::DeltaAngle(a, std::round(a / 90) * 90)), 0, 1);
}

struct DeathCase {
  int score;
  bool chanceUsed;
  const char* screen;  // the session screen that shows, or "" for the second chance
};

class DeathTest : public BoatTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, ResultByTheNeededScoreOnceTheSecondChanceIsGone) {
  OpenAndRun();
  VantorGameManager::instance->oneMoreChanceUsed = GetParam().chanceUsed;
  // Set only after the run has begun, since starting it adds a session point and would turn the
  // losing 5 into a winning 6.
  core::GamesManager::Score = GetParam().score;
  boat().Death();
  Frames(1);
  EXPECT_EQ(controller().state(), states::DEATH);
  const std::string screen = GetParam().screen;
  // All three screens are compared in each case, so a wrong one showing beside the right one fails
  // as well. The case with 9 points has enough to win, yet expects the second-chance panel because
  // the chance is still unused.
  EXPECT_EQ(core::InGameUi::instance->WinUi->activeSelf(), screen == "WinUi");
  EXPECT_EQ(core::InGameUi::instance->LoseUi->activeSelf(), screen == "LoseUi");
  EXPECT_EQ(UIController::instance()->_panelDeath->activeSelf(), screen.empty());
}

// The first mission needs 6 points.
INSTANTIATE_TEST_SUITE_P(Board, DeathTest,
                         ::testing::Values(DeathCase{6, true, "WinUi"},
                                           DeathCase{5, true, "LoseUi"}, DeathCase{9, false, ""}));

TEST_F(BoatTest, TheSecondChancePutsTheBoardBackWhereItEnteredTheLastSection) {
  OpenAndRun();
  Drive(12);
  const int section = road().sectionCounter();
  boat().Death();
  Frames(1);
  UIController::instance()->OnClickSecondChance();
  Frames(1);
  EXPECT_TRUE(boat().isPlaying);
  EXPECT_TRUE(VantorGameManager::instance->oneMoreChanceUsed);
  EXPECT_FALSE(UIController::instance()->_panelDeath->activeSelf());
  EXPECT_EQ(road().sectionCounter(), section);
  boat().Death();
  Frames(1);
  // Either result will do, since the session points depend on how the drive went.
  EXPECT_TRUE(core::InGameUi::instance->WinUi->activeSelf() ||
              core::InGameUi::instance->LoseUi->activeSelf());
}

TEST_F(BoatTest, LeavingOneOfTwoOverlappingSlingAreasKeepsTheOtherInReach) {
  OpenAndRun();
  auto area = [&](const char* name) -> GameObject& {
    GameObject& sling = SlingPointAt(1.5f);
    sling.SetName(name);
    sling.SetTag(Tags::SlingPoint);
    auto& box = sling.AddComponent<BoxCollider2D>();
    box.SetSize({8, 8});
    box.SetTrigger(true);
    return sling;
  };
  // No frame runs between the two calls, so both areas lie in the same place, from 2.5 units left
  // of the board to 5.5 right of it. Switching one off then stands for leaving it.
  GameObject& first = area("First");
  GameObject& second = area("Second");
  Frames(3);
  ASSERT_EQ(boat()._slingPoint.get(), &second);
  second.SetActive(false);
  Frames(2);
  EXPECT_EQ(boat()._slingPoint.get(), &first);
  EXPECT_TRUE(boat().isDetectedSlingPoint);
  Press();
  Frames(1);
  EXPECT_TRUE(boat().isRotate) << "the rope ties to the area still around the board";
  first.SetActive(false);
  Frames(2);
  EXPECT_FALSE(boat()._slingPoint);
  EXPECT_FALSE(boat().isDetectedSlingPoint);
}

TEST_F(BoatTest, AReloadLeavesNoHandlerOfTheOldBoard) {
  OpenAndRun();
  Drive(2);
  // A Ref empties when its object is destroyed, which shows that the old board is gone; boat()
  // would return the new one by then.
  Ref<Boat> old = boat();
  controller().Reload();
  EXPECT_EQ(games::pools::PoolManager::poolCount(), 0u) << "pools emptied before the load";
  Frames(2);
  ASSERT_FALSE(old);
  core::InGameUi::instance->PlayGameFunc();
  Frames(2);
  controller().ChangeState(states::PLAY);  // would call the old board's handler
  EXPECT_TRUE(boat().isPlaying);
  EXPECT_EQ(controller().onSatateChanged.Count(), 2u) << "the new board and the new panels";
}

}  // namespace
