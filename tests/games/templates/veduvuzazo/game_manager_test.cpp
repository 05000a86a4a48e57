// Veduvu Zazo's course: goals and swish streaks on both counters, the hoop's contact rules, every
// end of a game on the session's result with the revive offer first when it can pay, and the
// best score shared with Doda Dur.
#include "games/templates/veduvuzazo/player_fx.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/store/prefs.h"
#include "veduvuzazo_fixture.h"

namespace {
using namespace platform;
using games::veduvuzazo::MenuType;
using test::VeduvuZazoTest;

// Plays the course by handing the game its events directly, such as hoop trigger contacts, jumps
// and ends, instead of steering a ball through the physics. Goals raise the game's own score and
// the session's counter together, and the end of a game leads to either the revive menu or the
// game-over menu. Tests that score or end a game first open it and make one jump. Several tests
// loop over cases and reopen the game for each one.
TEST_F(VeduvuZazoTest, SwishesInARowCountUpAndLightTheStreakEffects) {
  OpenAndPlay();
  player().HandleOnJump();
  auto& fx = *player().GetComponent<games::veduvuzazo::PlayerFX>();
  // A swish is worth one more than the goal before it, and a normal goal drops the worth back to
  // 1. The first effect lights from a worth of 3 and the second from 4; a normal goal puts out
  // both.
  const struct {
    bool swish;
    int worth;
    bool effect0, effect1;
  } goals[] = {{false, 1, false, false}, {true, 2, false, false},  {true, 3, true, false},
               {true, 4, true, true},    {false, 1, false, false}, {true, 2, false, false}};
  int total = 0;
  for (const auto& g : goals) {
    Goal(g.swish);
    total += g.worth;
    SCOPED_TRACE(total);
    EXPECT_EQ(score().swishMultiple(), g.worth);
    EXPECT_EQ(score().Score(), total);
    EXPECT_EQ(core::GamesManager::Score, total);
    EXPECT_EQ(fx.IsActive(0), g.effect0);
    EXPECT_EQ(fx.IsActive(1), g.effect1);
  }
  // The sum is 1 + 2 + 3 + 4 + 1 + 2 = 13, while the popup shows only the worth of the last goal.
  EXPECT_EQ(TextOf("GameplayMenu._scoreText"), "13");
  EXPECT_EQ(TextOf("_scorePopup"), "+2");
}

TEST_F(VeduvuZazoTest, TheGoalSequenceNormalSwishSwishNormalSwishScoresNine) {
  OpenAndPlay();
  player().HandleOnJump();
  // The worths are 1, 2, 3, 1 and 2, which add up to 9.
  for (bool swish : {false, true, true, false, true}) Goal(swish);
  EXPECT_EQ(score().Score(), 9);
  EXPECT_EQ(core::GamesManager::Score, 9);
}

TEST_F(VeduvuZazoTest, LeavingAHoopThroughTheTopScoresNothing) {
  OpenAndPlay();
  player().HandleOnJump();
  GameObject& hoop = NextHoop();
  PlaceBall(hoop, 0.2f);
  PhysicsCallbacks::TriggerEnter2D(TriggerOf(hoop), ball());
  // The ball entered from above and leaves above as well. A goal needs an exit below the hoop, and
  // an entry from above does not end the game.
  PlaceBall(hoop, 0.6f);
  PhysicsCallbacks::TriggerExit2D(TriggerOf(hoop), ball());
  Frames(1);
  EXPECT_EQ(score().Score(), 0);
  EXPECT_FALSE(game().isGameOver());
}

TEST_F(VeduvuZazoTest, ARiseIntoAHoopAndAHoopLeftToTheWallEndTheGame) {
  const struct {
    const char* how;
    bool wall;
  } cases[] = {{"rise into it", false}, {"the wall reaches it", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    OpenAndPlay();
    player().HandleOnJump();
    GameObject& hoop = NextHoop();
    if (c.wall) {
      // The hoop's trigger is given the wall's collider here instead of the ball's; this contact
      // alone ends the game.
      PhysicsCallbacks::TriggerEnter2D(TriggerOf(hoop),
                                       *FindObject("Wall")->GetComponent<Collider2D>());
    } else {
      PlaceBall(hoop, -0.3f);
      PhysicsCallbacks::TriggerEnter2D(TriggerOf(hoop), ball());
      // Falling back through it afterwards is no goal.
      PlaceBall(hoop, -0.6f);
      // An exit below the hoop normally completes a goal, but this ball entered from below, so the
      // score has to stay 0.
      PhysicsCallbacks::TriggerExit2D(TriggerOf(hoop), ball());
    }
    Frames(1);
    EXPECT_TRUE(game().isGameOver());
    EXPECT_EQ(score().Score(), 0);
    EXPECT_EQ(menus().GetCurrentMenu(), MenuType::GameOver);
    CloseAd();  // the interstitial of the end
    EXPECT_TRUE(Active("LoseUi"));
    EXPECT_TRUE(player().isPlayerDeath()) << "taps no longer move it";
  }
}

TEST_F(VeduvuZazoTest, TheReviveOfferComesFromThreePointsOnceAndBringsTheBallBackToItsLastGoal) {
  OpenAndPlay();
  Frames(30);  // the video loads
  player().HandleOnJump();
  Goal(false);
  Goal(false);
  Goal(false);
  // Read before the end, so that the position after the revive is compared with a value the revive
  // cannot have changed.
  const Vec2 lastGoal = game().lastGoalPosition();
  game().GameEnd();
  Frames(1);
  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::Revive);
  EXPECT_EQ(TextOf("ReviveMenu._scoreText"), "3");
  EXPECT_FALSE(Active("LoseUi")) << "the attempt ends only when the offer is declined";
  Tap("_continueButton");
  // Continuing plays the video first; the state after the revive is checked once it has been
  // closed.
  CloseAd();

  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::Gameplay);
  EXPECT_FALSE(Active("LoseUi")) << "the attempt plays on";
  EXPECT_FALSE(game().isGameOver());
  EXPECT_EQ(player().transform().position(), (Vec3{lastGoal.x, lastGoal.y, 0}));
  // A kinematic body ignores gravity, so the ball hangs at its last goal instead of falling before
  // the next jump.
  EXPECT_EQ(player().GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  // A second end: no second offer.
  player().HandleOnJump();
  game().GameEnd();
  Frames(1);
  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::GameOver);
}

TEST_F(VeduvuZazoTest, TwoPointsOfferNoReviveAndTheBestScoreIsSharedWithDodaDur) {
  // The bar shows the game's own best: the shared one may be Doda Dur's.
  const struct {
    int stored, goals;
    const char* best;
    // The shared best only rises: a stored 12 survives a score of 2, while a stored 1 becomes 2.
    int storedAfter;
  } cases[] = {{12, 2, "Best : 2", 12}, {1, 2, "Best : 2", 2}};
  for (const auto& c : cases) {
    Prefs::SetInt("BestScore", c.stored);
    OpenAndPlay();
    // These frames let the video load, so that the missing offer is due to the score of 2 and not
    // to an ad that was not ready.
    Frames(30);
    player().HandleOnJump();
    for (int i = 0; i < c.goals; ++i) Goal(false);
    game().GameEnd();
    Frames(1);
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(menus().GetCurrentMenu(), MenuType::GameOver);
    EXPECT_EQ(TextOf("GameoverMenu._scoreText"), "Last : 2");
    EXPECT_EQ(TextOf("_bestScoreText"), c.best);
    EXPECT_EQ(Prefs::GetInt("BestScore", 0), c.storedAfter);
    EXPECT_EQ(Prefs::GetInt("VeduvuZazoBestScore", 0), 2);
  }
}

TEST_F(VeduvuZazoTest, AShowStopsAPendingHide) {
  OpenAndPlay();
  auto* credit = menus().GetMenu(MenuType::Credit);
  menus().OpenMenu(MenuType::Credit);
  menus().CloseMenu();
  menus().OpenMenu(MenuType::Credit);
  Frames(3);
  EXPECT_TRUE(credit->visible());
  menus().CloseMenu();
  // The same three frames are enough for an undisturbed hide to finish, which shows that the
  // visible check above did not simply come too early.
  Frames(3);
  EXPECT_FALSE(credit->visible());
}

}  // namespace
