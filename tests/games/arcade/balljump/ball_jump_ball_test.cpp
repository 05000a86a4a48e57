/*
 * Throws the ball by hand at walls and obstacles and checks the score, heading, colours, wall
 * segments, haptics and end screen that follow. A throw paints the ball, places it one unit from a
 * wall and runs frames until the score changes, the game is lost or a second has passed. The
 * ball's own heading decides whether a touch counts, and a scored bounce flips it, so scoring
 * throws have to alternate between right and left.
 */
#include "games/arcade/balljump/ball_jump_ball.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ball_jump_fixture.h"

using namespace platform;

namespace {

// Starts in play without a counted press, so gravity is still zero and a thrown ball flies level.
class BallJumpBallTest : public test::BallJumpTest {
 protected:
  BallJumpBallTest() {
    OpenAndPlay();
    // The saws move on their own; these tests throw the ball by hand.
    for (const char* saw : {"SawLeft", "SawRight"}) FindObject(saw)->SetActive(false);
  }
  bool HasColorOf(GameObject& wall, Color c) {
    auto colors = ColorsOf(wall);
    return std::find(colors.begin(), colors.end(), c) != colors.end();
  }
  const Color kNoWallColor = Color::Hex(0x123456);
};

TEST_F(BallJumpBallTest, MatchingSegmentTurnsTheBallScoresAndTakesAColourOfTheOtherWall) {
  BounceOff(true);
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_EQ(TextOf("TopUiPoints"), "1");
  EXPECT_FLOAT_EQ(ball().xVelocity(), -3);
  EXPECT_LT(body().velocity().x, -3);  // the push off the wall comes on top
  EXPECT_EQ(haptics(), std::vector{HapticPattern::LightImpact});
  EXPECT_TRUE(HasColorOf(*game().curLeftWall(), ballSprite().color));
  EXPECT_EQ(game().BallPS->startColor, ballSprite().color);
  EXPECT_EQ(game().BallPsLose->startColor, ballSprite().color);

  BounceOff(false, 0);
  EXPECT_EQ(core::GamesManager::Score, 2);
  EXPECT_FLOAT_EQ(ball().xVelocity(), 3);
  EXPECT_TRUE(HasColorOf(*game().curRightWall(), ballSprite().color));
}

TEST_F(BallJumpBallTest, WrongColourEndsTheGameOnTheLoseScreen) {
  ThrowAt(true, 2, kNoWallColor);
  EXPECT_TRUE(ball().gameLosed());
  EXPECT_EQ(core::GamesManager::Score, 0);
  EXPECT_EQ(haptics(), std::vector{HapticPattern::Failure});
  EXPECT_TRUE(Active("LoseUi"));
  EXPECT_FALSE(ballSprite().enabled());
  EXPECT_FLOAT_EQ(body().gravityScale(), 0);
  EXPECT_TRUE(game().BallPsLose->isAlive());
}

TEST_F(BallJumpBallTest, TouchingAWallWhileMovingAwayNeitherScoresNorLoses) {
  BounceOff(true);  // now flying left
  Frames(10);
  // ThrowAt sets the body's velocity to 4 but leaves xVelocity at -3 from the bounce. The touch is
  // judged by that heading, so even a wrong colour is ignored.
  ThrowAt(true, 1, kNoWallColor);  // pushed back into the right wall, still heading left
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_FALSE(ball().gameLosed());
  EXPECT_FALSE(Active("LoseUi"));
  EXPECT_FLOAT_EQ(ball().xVelocity(), -3);
  EXPECT_EQ(haptics().size(), 1u);
}

TEST_F(BallJumpBallTest, WallsGainSegmentsAtScoresFiveSixElevenAndTwelve) {
  struct Step {
    int scoreBefore;
    bool rightWall;   // the wall hit
    int left, right;  // segments of each side's wall afterwards
  };
  // The wall that grows is the one opposite the hit: reaching 5 on the right wall gives the left
  // its fourth segment, and reaching 6 on the left wall does the same for the right.
  const Step steps[] = {{4, true, 4, 3},  {5, false, 4, 4},  {6, true, 4, 4}, {7, false, 4, 4},
                        {10, true, 5, 4}, {11, false, 5, 5}, {12, true, 5, 5}};
  for (const Step& s : steps) {
    core::GamesManager::instance->AddScore(s.scoreBefore - core::GamesManager::Score);
    GameObject& hit = s.rightWall ? *game().curRightWall() : *game().curLeftWall();
    const bool rebuild = s.scoreBefore + 1 == 5 || s.scoreBefore + 1 == 6 ||
                         s.scoreBefore + 1 == 11 || s.scoreBefore + 1 == 12;
    const auto hitColors = ColorsOf(hit);
    BounceOff(s.rightWall);
    Frames(10);  // past any smooth recolouring
    ASSERT_EQ(core::GamesManager::Score, s.scoreBefore + 1);
    EXPECT_EQ(int(game().curLeftWall()->childCount()), s.left) << core::GamesManager::Score;
    EXPECT_EQ(int(game().curRightWall()->childCount()), s.right) << core::GamesManager::Score;
    if (rebuild) {
      EXPECT_EQ(ColorsOf(hit), hitColors) << "the hit wall is not reshuffled";
    }
    // The rebuilt wall is the one the ball now flies towards, and the ball has its colour.
    GameObject& next = s.rightWall ? *game().curLeftWall() : *game().curRightWall();
    EXPECT_TRUE(HasColorOf(next, ballSprite().color)) << core::GamesManager::Score;
  }
  for (auto* old :
       {&game().LeftWall_3, &game().RightWall_3, &game().LeftWall_4, &game().RightWall_4})
    EXPECT_FALSE((*old)->activeSelf());
}

TEST_F(BallJumpBallTest, MostOtherBouncesReshuffleTheWallThatWasHit) {
  int reshuffled = 0;
  // Three colours without equal neighbours allow 3 x 2 x 2 = 12 patterns, so about 30 x 0.8 x
  // 11/12 = 22 changes are expected. The fixture's fixed seed keeps the count repeatable.
  const int bounces = 30;
  for (int i = 0; i < bounces; ++i) {
    bool right = ball().xVelocity() > 0;
    GameObject& hit = right ? *game().curRightWall() : *game().curLeftWall();
    // The first pass adds 20 and later ones add -1, because a bounce leaves the score at 21.
    core::GamesManager::instance->AddScore(
        20 - core::GamesManager::Score);  // clear of the rebuild scores
    auto before = ColorsOf(hit);
    BounceOff(right);
    Frames(10);
    if (ColorsOf(hit) != before) ++reshuffled;
  }
  // 80% reshuffle, and a reshuffle of three segments repeats the old colours one time in 12.
  EXPECT_GT(reshuffled, bounces / 2);
  EXPECT_LT(reshuffled, bounces);
}

TEST_F(BallJumpBallTest, TheScoreChoosesTheResultScreenOfAnObstacleHit) {
  for (auto [score, screen] : {std::pair{3, "LoseUi"}, std::pair{4, "WinUi"}, {7, "WinUi"}}) {
    OpenAndPlay();
    core::GamesManager::instance->AddScore(score);
    // Gravity is still off, so the downward speed alone carries the ball: 30 frames at 4 units a
    // second cover up to 2 units, enough to pass the field's bottom at -5.
    body().SetPosition({0, -4.2f});
    body().SetVelocity({0, -4});
    Frames(30);
    // The flag marks the end of the attempt, so it is set on the win screen too.
    EXPECT_TRUE(ball().gameLosed()) << score;
    EXPECT_TRUE(Active(screen)) << score;
    EXPECT_FALSE(Active(std::string(screen) == "WinUi" ? "LoseUi" : "WinUi")) << score;
  }
}

TEST_F(BallJumpBallTest, AnObstacleAfterTheLossOnlyBurstsAgain) {
  ThrowAt(true, 1, kNoWallColor);
  ASSERT_TRUE(Active("LoseUi"));
  Frames(60);  // the first burst is over
  // Without this, the later isAlive check could pass on particles left from the first burst.
  ASSERT_FALSE(game().BallPsLose->isPlaying());
  body().SetPosition({0, -4.2f});
  body().SetVelocity({0, -4});
  Frames(30);
  EXPECT_TRUE(game().BallPsLose->isAlive());
  EXPECT_TRUE(Active("LoseUi"));
  EXPECT_FALSE(Active("WinUi"));
}

}  // namespace
