// Doda Dur's game-over menu: the scores it shows (storing a new best), and restart and home,
// which reload the scene onto the score view or the main menu.
#include "games/templates/dodadur/gameover_menu.h"

#include "games/templates/dodadur/dodadur_fixture.h"
#include "platform/store/prefs.h"

namespace {
using namespace platform;
using games::dodadur::MenuType;
using test::DodaDurTest;

class GameoverMenuTest : public DodaDurTest {
 protected:
  // Plays to `points` landings and misses the next platform.
  games::dodadur::GameoverMenu& EndAt(int points) {
    OpenAndPlay();
    SteerTo(PlatformX(1));
    EXPECT_TRUE(Land(points));
    MissNext();
    EXPECT_TRUE(RunUntil([&] { return game().isGameOver(); }));
    CloseAd();
    return *FindObjectOfType<games::dodadur::GameoverMenu>();
  }
  std::string Label(const char* name) {
    return FindObject(name)->GetComponent<platform::Text>()->text();
  }
};

TEST_F(GameoverMenuTest, ShowsLastAndBestAndStoresANewBest) {
  Prefs::SetInt("BestScore", 1);
  EndAt(2);
  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::GameOver);
  EXPECT_EQ(Label("GameoverMenu._scoreText"), "Last : 2");
  EXPECT_EQ(Label("_bestScoreText"), "Best : 2");
  EXPECT_EQ(Prefs::GetInt("BestScore"), 2);
}

TEST_F(GameoverMenuTest, RestartAndHomeReloadOntoTheirMenus) {
  for (auto [home, menu] :
       {std::tuple{false, MenuType::Gameplay}, std::tuple{true, MenuType::Main}}) {
    auto& gameOver = EndAt(1);
    home ? gameOver.HomeButton() : gameOver.RestartButton();
    Frames(4);
    EXPECT_EQ(menus().GetCurrentMenu(), menu) << home;
    EXPECT_EQ(menus().stack().size(), 1u);
    EXPECT_EQ(score().Score(), 0) << "a fresh game";
    EXPECT_TRUE(core::InGameUi::instance->StartUi->activeSelf())
        << "behind the session's start screen";
  }
}

}  // namespace
