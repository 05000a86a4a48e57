#include "games/arcade/balljump/ball_jump_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ball_jump_fixture.h"
#include "platform/render/screen.h"

using namespace platform;

namespace {

class BallJumpGameTest : public test::BallJumpTest {
 protected:
  // Index of `c` in the game's palette, or -1.
  int PaletteIndex(Color c) {
    const auto& colors = game().colors;
    auto it = std::find(colors.begin(), colors.end(), c);
    return it == colors.end() ? -1 : int(it - colors.begin());
  }
};

TEST_F(BallJumpGameTest, WallsFillTheFieldTheCameraShows) {
  Open();
  // 540 x 960 headless: the camera shows its 10 units of height over the 885 pixels above the
  // banner's 75-pixel strip, so the field is 540 / 88.5 wide, its top at 93% of the screen.
  const float perUnit = 885.0f / 10, halfWidth = 270 / perUnit;
  const float top = -5 + (0.93069446f * 960 - 75) / perUnit;
  EXPECT_NEAR(game().upperLeft().x, -halfWidth, 1e-4f);
  EXPECT_NEAR(game().upperLeft().y, top, 1e-4f);
  EXPECT_NEAR(game().lowerRight().y, -5, 1e-4f);
  EXPECT_EQ(game().curLeftWall(), game().LeftWall_3.get());
  EXPECT_EQ(game().curRightWall(), game().RightWall_3.get());
  for (auto* unused :
       {&game().LeftWall_4, &game().LeftWall_5, &game().RightWall_4, &game().RightWall_5})
    EXPECT_FALSE((*unused)->activeSelf());

  const float h = top + 5;
  for (GameObject* wall : {game().curLeftWall(), game().curRightWall()}) {
    const float x = wall == game().curLeftWall() ? -halfWidth : halfWidth;
    for (int i = 0; i < 3; ++i) {
      Transform& t = wall->Child(size_t(i)).transform();
      EXPECT_NEAR(t.position().x, x, 1e-4f);
      EXPECT_NEAR(t.position().y, -5 + h / 3 * float(i), 1e-4f) << i;
      EXPECT_NEAR(t.localScale().x, 0.6f, 1e-6f);
      EXPECT_NEAR(t.localScale().y, i < 2 ? h / 3 : h / 2, 1e-4f) << i;
    }
  }
}

TEST_F(BallJumpGameTest, NeighbouringSegmentsNeverSharePaletteEntries) {
  Open();
  for (GameObject* wall :
       {game().LeftWall_3.get(), game().LeftWall_4.get(), game().RightWall_5.get()}) {
    const int n = int(wall->childCount());
    for (int round = 0; round < 200; ++round) {
      game().StartCoroutine(game().UpdateWallColors(*wall, false));
      for (int i = 0; i < n; ++i) {
        int index = PaletteIndex(Segment(*wall, i).color);
        ASSERT_GE(index, 0) << wall->name();
        ASSERT_LT(index, n) << wall->name();  // a wall of n segments uses the first n colours
        if (i > 0) {
          ASSERT_NE(index, PaletteIndex(Segment(*wall, i - 1).color)) << wall->name();
        }
      }
    }
  }
}

TEST_F(BallJumpGameTest, SmoothRecolouringBlendsInOverAnEighthOfASecond) {
  OpenAndPlay();
  GameObject& wall = *game().curLeftWall();
  const std::vector<Color> from = ColorsOf(wall);
  Random::InitState(3);
  game().StartCoroutine(game().UpdateWallColors(wall, false));
  const std::vector<Color> to = ColorsOf(wall);
  ASSERT_NE(from, to);
  for (size_t i = 0; i < from.size(); ++i) Segment(wall, int(i)).color = from[i];

  Random::InitState(3);  // the same draw, blended this time
  game().StartCoroutine(game().UpdateWallColors(wall, true));
  Frames(3);  // the first step ran at the start: t = 4 x 8/60
  for (size_t i = 0; i < to.size(); ++i) {
    Color expected = Color::Lerp(from[i], to[i], 4 * 8.0f / 60);
    EXPECT_NEAR(Segment(wall, int(i)).color.r, expected.r, 1e-4f) << i;
    EXPECT_NEAR(Segment(wall, int(i)).color.b, expected.b, 1e-4f) << i;
  }
  Frames(4);  // t = 8 x 8/60 >= 1: exactly the new colours
  EXPECT_EQ(ColorsOf(wall), to);
}

TEST_F(BallJumpGameTest, OnlyPressesBelowTheTopFifthDuringTheSessionCount) {
  Open();
  Press(0.5f);  // the start screen is up: the session has not started
  EXPECT_FALSE(game().gameStarted());
  OpenAndPlay();
  ASSERT_TRUE(Active("TapToStartGo"));
  for (float share : {0.8f, 0.85f, 0.99f}) {
    Press(share);
    EXPECT_FALSE(game().gameStarted()) << share;
    EXPECT_FLOAT_EQ(body().gravityScale(), 0) << share;
    EXPECT_EQ(body().velocity(), (Vec2{0, 0})) << share;
  }

  // The first counted press starts gravity and kicks the ball at once.
  engine.Get<InputSystem>().Inject(InputEvent::PointerDown({270, 0.79f * 960}));
  Frames(1);
  EXPECT_TRUE(game().gameStarted());
  EXPECT_FALSE(Active("TapToStartGo"));
  EXPECT_FLOAT_EQ(body().gravityScale(), 3);
  EXPECT_NEAR(body().velocity().x, 3, 1e-5f);
  EXPECT_NEAR(body().velocity().y, 7, 1e-5f);
}

}  // namespace
