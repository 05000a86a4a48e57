// Daruz Ivozoz's menus in their scene: the first tap leaves the score view alone, a menu opened
// again while its hide waits stays, and the end screen's best score.
#include "daruzivozoz_fixture.h"
#include "games/templates/daruzivozoz/end_screen_menu.h"
#include "platform/store/prefs.h"

namespace {
using namespace platform;
using games::daruzivozoz::MenuType;
using test::DaruzIvozozTest;

// A menu whose object is not found counts as hidden; one that is found must carry a Menu
// component.
bool Visible(const std::string& menu) {
  auto* o = FindObject(menu);
  return o && o->GetComponent<games::daruzivozoz::Menu>()->visible();
}

TEST_F(DaruzIvozozTest, TheFirstTapLeavesTheScoreViewAlone) {
  OpenAndPlay();
  EXPECT_TRUE(Visible("MainMenu"));
  player().Jump();
  Frames(2);
  EXPECT_FALSE(Visible("MainMenu"));
  EXPECT_TRUE(Visible("GameplayMenu"));
  EXPECT_EQ(Stack(), std::vector{MenuType::Gameplay});
}

// Close and reopen happen with no frame between them, so the hide from the first close is still
// pending when the menu opens again. The second close shows that an ordinary hide still works.
TEST_F(DaruzIvozozTest, AMenuOpenedAgainWhileItsHideWaitsStaysVisible) {
  OpenAndPlay();
  menus().OpenMenu(MenuType::Credit);
  menus().CloseMenu();
  menus().OpenMenu(MenuType::Credit);
  Frames(3);
  EXPECT_TRUE(Visible("CreditMenu"));
  menus().CloseMenu();
  Frames(3);
  EXPECT_FALSE(Visible("CreditMenu"));
  EXPECT_TRUE(Visible("MainMenu"));
}

TEST_F(DaruzIvozozTest, TheEndScreenShowsAndStoresTheBestScore) {
  const struct {
    int stored;  // -1: nothing stored
    int last;
    const char* best;
    int storedAfter;
  } cases[] = {{10, 7, "10", 10}, {10, 12, "12", 12}, {-1, 0, "0", 0}};
  // With 10 stored, 7 leaves the record alone and 12 replaces it. With nothing stored the screen
  // shows "0"; the last check reads with default 0, so it accepts a missing key as well as a
  // stored zero.
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    if (c.stored >= 0) Prefs::SetInt("HighScore", c.stored);
    OpenAndPlay();
    Collect(c.last);
    Die();
    Frames(1);
    SCOPED_TRACE(c.last);
    EXPECT_EQ(TextOf("EndScreenMenu._scoreText"), std::to_string(c.last));
    EXPECT_EQ(TextOf("_bestScoreText"), c.best);
    EXPECT_EQ(Prefs::GetInt("HighScore", 0), c.storedAfter);
  }
}

}  // namespace
