// End to end: Board Drift opened from the hub by the automation script: a run with a rope tied
// by holding, a crash, the second chance, a crash and the result; then a board bought in the
// shop with the run's stars, ridden in the next run and still owned after a restart.
#include "app/hub_runner.h"

namespace {
namespace fs = std::filesystem;

class BoardDriftScriptTest : public test::HubTest {
 protected:
  // The play script, with its screenshots written into this test's folder.
  std::string PlayScript() {
    std::ifstream in(std::string(HUB_SOURCE_DIR) + "/tests/app/boarddrift_play.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    for (auto [from, to] :
         {std::pair{std::string("/tmp/hub_boarddrift_second_chance.png"), secondChance.string()},
          std::pair{std::string("/tmp/hub_boarddrift_new_board.png"), newBoard.string()}})
      script.replace(script.find(from), from.size(), to);
    return Script(script);
  }
  fs::path secondChance = dir / "second_chance.png";
  fs::path newBoard = dir / "new_board.png";
};

TEST_F(BoardDriftScriptTest, ARunWithTheSecondChanceThenABoardFromTheShop) {
  // The road is random; with this seed the first piece after the start is a turn and the
  // next one ends the run.
  ASSERT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 3 --script " + PlayScript()),
            0)
      << errors;
  ExpectPicture(secondChance, "boarddrift_second_chance");
  ExpectPicture(newBoard, "boarddrift_new_board");

  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap ChangeScene(6)
frames 3
tap PlayGameFunc
frames 3
expect-text gamesPlayedText GAMES PLAYED 2
tap LikeUsButton
frames 2
expect-inactive LikeUsButton
tap OnShopButtonClick
frames 3
tap Scroll(1)
wait 1
expect-active playButton
expect-inactive unlockButton
)")),
            0)
      << errors;
}

}  // namespace
