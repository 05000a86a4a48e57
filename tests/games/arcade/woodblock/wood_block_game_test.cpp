// Wood Block played by calls inside its session: placing and scoring, the draws, dragging, game
// over and the saved game.
#include <optional>

#include "games/arcade/woodblock/settings.h"
#include "platform/scene/application.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_walk.h"
#include "platform/util/random.h"
#include "wood_block_fixture.h"

using namespace platform;
using namespace games::woodblock;

namespace {

using test::WoodBlockTest;

TEST_F(WoodBlockTest, ARowPaysTenAndARowWithAColumnThirtyAndTheSessionGetsTheSameScore) {
  Play();
  // Row 8 waits for columns 6 to 8: a horizontal three-bar completes it.
  Board({"", "", "", "", "", "", "", "", "XXXXXX"});
  Hold(0, Types::I1);
  ASSERT_TRUE(plane->Place(0, 8, 6));
  EXPECT_EQ(game->scoreInt, 13);
  EXPECT_EQ(Taken(), 0);
  ASSERT_TRUE(RunUntil([&] { return !game->scoreRuning; }, 2));
  EXPECT_EQ(core::GamesManager::Score, 13) << "the count-up's last step is cut to the score";
  EXPECT_EQ(TextOf("scoreTxt"), "13");

  // Column 0 waits for rows 7 and 8, row 8 for columns 0 and 1: the small L fills all three.
  Board({"X", "X", "X", "X", "X", "X", "X", ".", "..XXXXXXX"});
  grid->SetCell(3, 5, 0);
  Hold(1, Types::L0);  // blocks (0,0), (1,0), (1,1)
  ASSERT_TRUE(plane->Place(1, 7, 0));
  EXPECT_EQ(game->scoreInt, 13 + 3 + 30);
  EXPECT_EQ(Taken(), 1) << "only the cell outside both lines stays";
  ASSERT_TRUE(RunUntil([&] { return !game->scoreRuning; }, 2));
  EXPECT_EQ(core::GamesManager::Score, 46);
}

TEST_F(WoodBlockTest, APlacementThatDoesNotFitChangesNothing) {
  Play();
  Board({"", "", "", "", "X"});
  Hold(0, Types::I1);
  // The bar would cover (4, 0) to (4, 2), and (4, 0) is taken.
  EXPECT_FALSE(plane->Place(0, 4, 0));
  EXPECT_FALSE(plane->Place(0, 0, 7)) << "partly off the board";
  // State 1 is a viewer that holds a piece, 0 an empty one, so the refused piece is still there to
  // play.
  EXPECT_EQ(control->listView[0]->state, 1);
  EXPECT_EQ(game->scoreInt, 0);
  EXPECT_EQ(Taken(), 1);
}

TEST_F(WoodBlockTest, EveryNewSetHoldsAFittingPieceAndNeverThreeBigSquares) {
  Play();
  Random::InitState(11);
  for (int round = 0; round < 300; ++round) {
    // Boards from empty to nearly full; a few free cells force small pieces.
    grid->Clear();
    const int taken = Random::Range(0, 81);
    // The same cell can come up twice, so `taken` is an upper bound on the cells filled.
    for (int i = 0; i < taken; ++i) grid->SetCell(Random::Range(0, 9), Random::Range(0, 9), 0);
    ASSERT_TRUE(control->GetNewPattems(Random::Range(0, 4000))) << "round " << round;
    bool fits = false, allBigSquares = true;
    for (auto& view : control->listView) {
      // InvalidPlacePattem answers true when the blocks have no place on the board, so one false
      // among the three viewers is enough.
      fits = fits || !grid->InvalidPlacePattem(view->listBlock);
      allBigSquares = allBigSquares && view->myType == Types::O2;
      EXPECT_EQ(view->state, 1);
    }
    EXPECT_TRUE(fits) << "round " << round;
    EXPECT_FALSE(allBigSquares) << "round " << round;
  }
}

TEST_F(WoodBlockTest, TheLastPiecesEndTheGameOnlyWhenNoneFits) {
  Play();
  // Two lone holes a row, none in line with another, so no line is ever completed and only
  // single blocks fit; (0, 1) opens a gap of two in row 0.
  std::vector<std::string> rows(9, "XXXXXXXXX");
  for (int r = 0; r < 9; ++r) {
    // Stepping by 2 modulo 9 visits each column once, so these two lines give every row and every
    // column two holes. Row 0 opens columns 0 and 4, row 1 columns 2 and 6, row 3 columns 6 and 1.
    rows[size_t(r)][size_t(2 * r % 9)] = '.';
    rows[size_t(r)][size_t((2 * r + 4) % 9)] = '.';
  }
  rows[0][1] = '.';
  Board(rows);
  Hold(0, Types::O0);
  Hold(1, Types::O1);  // fits nowhere
  Hold(2, Types::I0);  // fits in the gap of two
  // Filling (3, 6) leaves (3, 1) open in its row and (1, 6) in its column, so no line clears and
  // makes room for the square.
  ASSERT_TRUE(plane->Place(0, 3, 6));
  EXPECT_FALSE(lost->isOver()) << "the bar still fits";
  // The bar takes (0, 0) and (0, 1). Row 0 keeps its hole at column 4, so again nothing clears.
  ASSERT_TRUE(plane->Place(2, 0, 0));
  EXPECT_TRUE(lost->isOver()) << "only the square is left and it fits nowhere";
  // The default of -1 tells a key that was never written from the 0 that game over stores.
  EXPECT_EQ(Prefs::GetInt(Settings::kContinue, -1), 0);
  EXPECT_TRUE(Active("GameOverPanel"));
  EXPECT_FALSE(Active("LoseUi"));
  // The panel comes up in the same call as the game over, the result screen only after a delay, so
  // the test has to run frames for it.
  ASSERT_TRUE(RunUntil([&] { return Active("LoseUi"); }, 1.1f));
  EXPECT_FALSE(Active("WinUi"));
}

TEST_F(WoodBlockTest, ABoardOnWhichNoSetCanBeDrawnEndsTheGame) {
  Play();
  std::vector<std::string> rows(9, "XXXXXXXXX");
  Board(rows);
  // The viewers have to be empty before UpdatePattems, so that a new set is due. The draw then
  // fails on the full board and leaves them empty.
  for (int i = 0; i < 3; ++i) Clear(i);
  log::Capture log;
  control->UpdatePattems();
  EXPECT_TRUE(control->AllEmpty());
  EXPECT_TRUE(lost->isOver());
  EXPECT_EQ(log.Count("no set of pieces fits"), 1);
}

TEST_F(WoodBlockTest, AReachedScoreEndsOnTheWinScreen) {
  Play();
  game->UpScoreTxt(core::GamesManager::instance->neededScore);
  for (int i = 0; i < 3; ++i) Clear(i);
  Hold(0, Types::O2);
  Board(std::vector<std::string>(9, "XXXXXXXX."));
  grid->SetCell(0, 8, 0);
  control->CheckGameOver();
  ASSERT_TRUE(RunUntil([&] { return Active("WinUi") || Active("LoseUi"); }, 2));
  EXPECT_TRUE(Active("WinUi"));
  EXPECT_EQ(core::GamesManager::Score, core::GamesManager::instance->neededScore);
}

TEST_F(WoodBlockTest, DraggingShowsTheShadowAndPlacesOnReleaseOrSendsThePieceBack) {
  Play();
  Board({"", "", "", "", "", "", "", "", "XXXXXX"});
  Hold(0, Types::I1);
  ASSERT_TRUE(plane->PickUp(0));
  EXPECT_FALSE(Active("listView[0]/Block[0]")) << "the viewer's view empties";
  // The screen point of a cell's centre, and where the pointer goes to drop an anchor there.
  const ScreenRect board = ScreenBounds(grid->gameObject());
  const float cell = board.width / 9;
  auto pointerFor = [&](int r, int c, float anchorCellsLeft) {
    const Vec2 centre{board.x + (float(c) + 0.5f) * cell,
                      board.y + board.height - (float(r) + 0.5f) * cell};
    return centre + Vec2{anchorCellsLeft * cell, -PlaneView::kLiftCells * cell};
  };
  // The bar's anchor is its left block, one cell left of its centre.
  plane->DragTo(pointerFor(8, 6, 1));
  ASSERT_TRUE(plane->shadowCell());
  EXPECT_EQ(*plane->shadowCell(), std::pair(8, 6));
  EXPECT_TRUE(Active("Grid/Cell(8,7)/Block")) << "shadow";
  EXPECT_FALSE(grid->Occupied(8, 7));
  plane->DragTo(pointerFor(8, 4, 1));
  EXPECT_FALSE(plane->shadowCell()) << "over taken cells";
  EXPECT_FALSE(Active("Grid/Cell(8,7)/Block"));
  plane->Release();
  EXPECT_EQ(control->listView[0]->state, 1);
  Frames(20);
  EXPECT_TRUE(Active("listView[0]/Block[2]")) << "back in its viewer";

  // Pausing while holding sends the piece home instead of dropping it.
  ASSERT_TRUE(plane->PickUp(0));
  plane->DragTo(pointerFor(8, 6, 1));
  core::InGameUi::instance->ShowContinueUi();
  Frames(1);
  EXPECT_EQ(plane->held(), -1);
  EXPECT_FALSE(grid->Occupied(8, 7));
  core::InGameUi::instance->HideContinueUi();
  Frames(20);

  ASSERT_TRUE(plane->PickUp(0));
  plane->DragTo(pointerFor(8, 6, 1));
  plane->Release();
  EXPECT_EQ(game->scoreInt, 13);
  EXPECT_EQ(plane->held(), -1);
}

TEST_F(WoodBlockTest, NoPickUpBeforePlay) {
  Open();
  EXPECT_FALSE(plane->PickUp(0)) << "behind the start screen the game waits";
}

TEST_F(WoodBlockTest, ASavedGameComesBackWithItsBoardScoreAndPieces) {
  Play();
  Board({"X", "", "", "", "", "", "", "", "XX.X"});
  game->UpScoreTxt(42);
  Hold(0, Types::L1, 3);
  Clear(1);
  Hold(2, Types::O1, 2);  // never turned
  game->SaveGame();
  std::string expected;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      expected += (r == 0 && c == 0) || (r == 8 && c != 2 && c < 4) ? "1-" : "0-";
  expected +=
      "+42+" + std::to_string(int(Types::L1)) + ":3,x," + std::to_string(int(Types::O1)) + ":0";
  EXPECT_EQ(Prefs::GetString(Settings::kContinueData, ""), expected);
  EXPECT_EQ(Prefs::GetInt(Settings::kContinue, 0), 1);
  const Pattem turned = control->listView[0]->listBlock;

  Open();
  EXPECT_TRUE(game->restored());
  EXPECT_EQ(Taken(), 4);
  EXPECT_TRUE(grid->Occupied(8, 3));
  EXPECT_EQ(game->scoreInt, 42);
  EXPECT_EQ(TextOf("scoreTxt"), "42");
  EXPECT_EQ(control->listView[0]->myType, Types::L1);
  ASSERT_EQ(control->listView[0]->listBlock.size(), turned.size());
  for (size_t i = 0; i < turned.size(); ++i) {
    EXPECT_EQ(control->listView[0]->listBlock[i].indexRow, turned[i].indexRow);
    EXPECT_EQ(control->listView[0]->listBlock[i].indexCol, turned[i].indexCol);
  }
  EXPECT_EQ(control->listView[1]->state, 0);
  EXPECT_EQ(control->listView[2]->myType, Types::O1);
  core::InGameUi::instance->PlayGameFunc();
  EXPECT_EQ(core::GamesManager::Score, 42) << "the session continues from the saved score";
}

TEST_F(WoodBlockTest, ASavedGameKeepsTheColoursOfItsBlocksBesideItsText) {
  // The colours go under their own key, so "continuedata" reads as before; a game saved without
  // them (or with a colours text that does not fit the board) restores its blocks in wood.
  const int wood = 8;  // the last of the scene's nine block colours
  struct Case {
    const char* what;
    std::optional<std::string> colors;  // none: keep what SaveGame wrote
    int first, second;                  // the restored colours of cells (0, 0) and (0, 1)
  };
  const Case cases[] = {
      {"as saved", std::nullopt, 3, 5},
      {"saved by an older build", "", wood, wood},
      {"one cell short", std::string(80, '.'), wood, wood},
      {"an unknown colour", "9" + std::string(80, '.'), wood, wood},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    ASSERT_EQ(int(grid->colors.size()) - 1, wood);
    grid->Clear();
    grid->SetCell(0, 0, 3);
    grid->SetCell(0, 1, 5);
    game->SaveGame();
    EXPECT_EQ(Prefs::GetString(Settings::kContinueColors, "").substr(0, 3), "35.");
    if (c.colors) Prefs::SetString(Settings::kContinueColors, *c.colors);
    Open();
    ASSERT_TRUE(game->restored());
    EXPECT_EQ(grid->Cell(0, 0), c.first);
    EXPECT_EQ(grid->Cell(0, 1), c.second);
    EXPECT_FALSE(grid->Occupied(0, 2));
  }
}

TEST_F(WoodBlockTest, TheAppGoingAwaySavesTheGame) {
  Play();
  Board({"XXX"});
  // Each of the three events gets a different first row, so a save left by the one before cannot
  // pass for its own.
  Application::focusEvent().Invoke(false);
  EXPECT_EQ(Prefs::GetString(Settings::kContinueData, "").substr(0, 8), "1-1-1-0-");
  Board({"X"});
  Application::pauseEvent().Invoke(true);
  EXPECT_EQ(Prefs::GetString(Settings::kContinueData, "").substr(0, 6), "1-0-0-");
  Board({".X"});
  Application::quitEvent().Invoke();
  EXPECT_EQ(Prefs::GetString(Settings::kContinueData, "").substr(0, 6), "0-1-0-");
}

TEST_F(WoodBlockTest, ADamagedSavedGameStartsAFreshBoardWithOneWarningAndKeepsTheBest) {
  const std::string cells81 = [] {
    std::string s;
    // Odd cells are taken, which makes 40 of the 81.
    for (int i = 0; i < 81; ++i) s += i % 2 ? "1-" : "0-";
    return s;
  }();
  // Each text breaks one rule of the format: the number of cells, a cell other than 0 or 1, a
  // score that is negative or no number, an unknown type, a turn above 3, too few pieces or too
  // many parts.
  const std::string bad[] = {
      "garbage",
      "",
      cells81 + "1-+10+0:0,x,x",  // a cell beyond the board
      cells81.substr(2) + "+10",  // one cell short
      "2-" + cells81.substr(2) + "+10",
      cells81 + "+-5",
      cells81 + "+ten",
      cells81 + "+10+99:0,x,x",
      cells81 + "+10+3:4,x,x",
      cells81 + "+10+3:1,x",
      cells81 + "+10+1+2",
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text.substr(0, 12) + "..." + text.substr(text.size() > 12 ? text.size() - 12 : 0));
    // All three prefs are written again for each text, so no case depends on what the one before
    // left behind.
    Prefs::SetInt(Settings::kBest, 77);
    Prefs::SetInt(Settings::kContinue, 1);
    Prefs::SetString(Settings::kContinueData, text);
    // Captured inside the loop, so the single warning is counted for each text separately.
    log::Capture log;
    Open();
    EXPECT_FALSE(game->restored());
    EXPECT_EQ(log.Count("\"continuedata\" is damaged"), 1);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(game->scoreInt, 0);
    // A fresh board comes with newly drawn pieces.
    EXPECT_FALSE(control->AllEmpty());
    EXPECT_EQ(TextOf("bestTxt"), "77");
    EXPECT_EQ(Prefs::GetInt(Settings::kBest, 0), 77);
  }
  // The same text, whole, restores.
  Prefs::SetInt(Settings::kContinue, 1);
  // Proves that the cells used above are valid in themselves, so the refusals come from the
  // damage.
  Prefs::SetString(Settings::kContinueData, cells81 + "+10+3:1,x,x");
  Open();
  EXPECT_TRUE(game->restored());
  EXPECT_EQ(Taken(), 40);
}

}  // namespace
