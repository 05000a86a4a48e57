// Daruz Ivozoz's course: the ball's colours, stars on both counters, the revive at the last
// colour changer (once, from 2 points, with a video ready), the camera, and every end of a game
// on the session's result.
#include <set>

#include "daruzivozoz_fixture.h"
#include "games/templates/daruzivozoz/obstacle.h"
#include "platform/render/sprite_renderer.h"

namespace {
using namespace platform;
using games::daruzivozoz::MenuType;
using test::DaruzIvozozTest;

// The exact set proves two things over the 24 seeds: colour 0 is never the first, and 1, 2 and 3
// all occur. The seed is set before LoadGame because the first colour is drawn while the scene
// loads.
TEST_F(DaruzIvozozTest, TheBallNeverStartsOnColour0AndEveryChangeGivesAnotherColour) {
  std::set<int> firsts;
  for (int seed = 1; seed <= 24; ++seed) {
    Random::InitState(seed);
    LoadGame();
    firsts.insert(player().colorIndex());
  }
  EXPECT_EQ(firsts, (std::set<int>{1, 2, 3}));

  const auto colors = player()._gameData->_colors();
  for (int i = 0; i < 200; ++i) {
    const int before = player().colorIndex();
    // Even passes allow four colours and odd passes three, so a ball left on colour 3 must next
    // land in 0..2. The sprite is compared each time to keep index and visible colour together.
    const int count = i % 2 ? 3 : 4;  // three-colour changers give 0..2 only
    player().SetRandomColor(count);
    ASSERT_NE(player().colorIndex(), before);
    ASSERT_LT(player().colorIndex(), count);
    ASSERT_EQ(player().GetComponent<SpriteRenderer>()->color,
              colors[size_t(player().colorIndex())]);
  }
}

TEST_F(DaruzIvozozTest, TheBallPassesItsOwnColourAndDiesOnAnother) {
  OpenAndPlay();
  Touch(player().colorTag());
  EXPECT_FALSE(player().isGameOver());
  Die();
  EXPECT_TRUE(player().isGameOver());
  EXPECT_FALSE(player().gameObject().activeSelf());
}

// Obstacles out of the ball's reach take no part in the physics world; the ball put right onto
// a segment of one kills itself there at the next step all the same.
TEST_F(DaruzIvozozTest, AFarObstacleIsLeftOutOfThePhysicsWorldUntilTheBallComesNear) {
  OpenAndPlay();
  player().Jump();
  Frames(1);
  games::daruzivozoz::Obstacle* top = nullptr;
  // The ball starts at the bottom, so the highest obstacle is the one farthest from it.
  for (auto* o : FindObjectsOfType<games::daruzivozoz::Obstacle>())
    if (!top || o->transform().position().y > top->transform().position().y) top = o;
  ASSERT_NE(top, nullptr);
  auto& body = *top->GetComponent<Rigidbody2D>();
  EXPECT_FALSE(body.simulated());

  GameObject* segment = nullptr;
  // Skips segments with the ball's own tag, since the ball would pass through those unharmed.
  for (size_t c = 0; c < top->gameObject().childCount() && !segment; ++c) {
    GameObject& child = top->gameObject().Child(c);
    if (child.GetComponent<BoxCollider2D>() && !child.CompareTag(player().colorTag()))
      segment = &child;
  }
  ASSERT_NE(segment, nullptr);
  player().transform().SetPosition(segment->transform().position());
  Frames(2);
  EXPECT_TRUE(body.simulated());
  EXPECT_TRUE(player().isGameOver());
}

TEST_F(DaruzIvozozTest, AStarAndAChangerInOneFrameBothCountAndNeitherKills) {
  OpenAndPlay();
  const int before = player().colorIndex();
  // Both contacts arrive before a frame runs. The score of 1 comes from the star; the changer adds
  // nothing.
  TakeStar();
  TakeChanger();
  Frames(1);
  EXPECT_FALSE(player().isGameOver());
  EXPECT_NE(player().colorIndex(), before);
  EXPECT_EQ(game().GetScore(), 1);
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_EQ(TextOf("GameplayMenu._scoreText"), "1");
}

TEST_F(DaruzIvozozTest, ADeathOffersARevivalFromTwoPointsOnlyElseEndsOnTheResult) {
  const struct {
    int stars;
    bool revive;
  } cases[] = {{1, false}, {2, true}};
  // Both cases wait for the video, so the score alone decides whether the revive is offered. The
  // stack is listed bottom first: the revive menu lies on top of the end screen.
  for (const auto& c : cases) {
    OpenAndPlay();
    Frames(30);  // the video loads
    Collect(c.stars);
    Die();
    Frames(1);
    SCOPED_TRACE(c.stars);
    EXPECT_EQ(Stack(), c.revive ? (std::vector{MenuType::EndScreen, MenuType::Revive})
                                : (std::vector{MenuType::EndScreen}));
    EXPECT_EQ(Active("LoseUi"), !c.revive) << "the result waits for the revive's answer";
  }
}

TEST_F(DaruzIvozozTest, AWatchedReviveHangsTheBallBelowTheLastChangerAndBringsTheCameraDown) {
  OpenAndPlay();
  Frames(30);
  // The position is kept because the revive is measured from it: same x, and 0.3 lower in y.
  const Vec3 changer = TakeChanger();
  Frames(1);
  Collect(2);
  // Higher up, the camera has followed the ball.
  Hold({30, changer.y + 8, 0});
  Frames(120);
  const float high = camera().transform().position().y;
  EXPECT_GT(high, changer.y + 6);
  // Read before the death, to show that the revive keeps the colour instead of drawing a new one.
  const int color = player().colorIndex();
  Die();
  Frames(1);
  Tap("_continueButton");
  CloseAd();

  EXPECT_EQ(Stack(), std::vector{MenuType::Gameplay});
  EXPECT_FALSE(player().isGameOver());
  EXPECT_TRUE(player().gameObject().activeSelf());
  EXPECT_FLOAT_EQ(player().GetPosition().x, changer.x);
  EXPECT_FLOAT_EQ(player().GetPosition().y, changer.y - 0.3f);
  EXPECT_EQ(player().colorIndex(), color);
  auto& body = *player().GetComponent<Rigidbody2D>();
  // A kinematic body is not pulled by gravity, so the ball can hang for the 60 frames below; the
  // jump later makes it dynamic again.
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Kinematic);
  Frames(60);
  EXPECT_FLOAT_EQ(player().GetPosition().y, changer.y - 0.3f) << "it hangs until a tap";
  // The ball was held 8 above the changer and now hangs 0.3 below it, 8.3 lower, so a camera that
  // follows it back has to drop well over 4. Normal play never lowers it.
  EXPECT_LT(camera().transform().position().y, high - 4) << "the camera came down to it";
  EXPECT_FALSE(Active("LoseUi"));

  player().Jump();
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
  // No second revive: the next death ends the attempt on the result screen.
  Die();
  Frames(1);
  EXPECT_EQ(Stack(), std::vector{MenuType::EndScreen});
  // The result appears after the ad of this final death has been closed. Its 2 points are the
  // stars collected before the revive, which did not reset the score.
  CloseAd();
  EXPECT_TRUE(Active("LoseUi"));
  EXPECT_EQ(TextOf("LoseGameProgress"), "You scored 2/5 points");
}

TEST_F(DaruzIvozozTest, ADeathBeforeAnyChangerRevivesAtTheOrigin) {
  OpenAndPlay();
  Frames(30);
  Collect(2);
  Die();
  Frames(1);
  Tap("_continueButton");
  CloseAd();
  // No changer has been touched, so there is no remembered position to hang the ball from.
  EXPECT_EQ(player().GetPosition(), (Vec3{0, 0, 0}));
}

TEST_F(DaruzIvozozTest, ADeclinedReviveShowsTheGameOverMenuAndTheSessionsResult) {
  OpenAndPlay();
  Frames(30);
  Collect(2);
  Die();
  Frames(1);
  Tap("_skipButton");
  CloseAd();  // the interstitial of the end
  // The game over menu has taken the place of the revive menu, above the same end screen.
  EXPECT_EQ(Stack(), (std::vector{MenuType::EndScreen, MenuType::GameOver}));
  EXPECT_TRUE(Active("LoseUi"));
  // A video watched afterwards (another offer) revives nothing.
  engine.Get<AdMediation>().onRewardedRewarded.Invoke("unit");
  EXPECT_TRUE(player().isGameOver());
}

TEST_F(DaruzIvozozTest, TheCameraFollowsOnlyUpwardsWhilePlaying) {
  LoadGame();
  const float start = camera().transform().position().y;
  core::InGameUi::instance->PlayGameFunc();
  Frames(60);
  EXPECT_FLOAT_EQ(camera().transform().position().y, start) << "it waits for the first tap";
  // Hold taps first, which sets the camera going. It then settles about 2 above the held ball: 20
  // + 2 = 22.
  Hold({30, 20, 0});
  Frames(180);
  const float high = camera().transform().position().y;
  EXPECT_NEAR(high, 22, 0.1f);
  Hold({30, 5, 0});
  // Checked on each frame, not just at the end, so that even a brief dip towards the ball at
  // height 5 would fail.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_GE(camera().transform().position().y, high);
  }
}

}  // namespace
