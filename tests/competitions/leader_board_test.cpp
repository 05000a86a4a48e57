/*
 * Checks the leaderboards at three levels: the pure text helpers for the countdown and the place
 * suffixes, a small board built by hand, and the boards the hub builds. The hand-built board is
 * filled from the stored ticket count and the random generator, and the tests read the result back
 * from the row labels. Tickets reach a board by a direct fill, by the change event or by the check
 * in the next frame, and the tests cover each way. The last test measures laid-out text, so it
 * needs a real canvas and a window scale.
 */
#include "competitions/leader_board.h"

#include <gtest/gtest.h>

#include <set>

#include "competitions/competition_features.h"
#include "competitions/weekly_competition.h"
#include "core/main_manager.h"
#include "core/reward_anim_templates.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_bar_builder.h"
#include "core/top_ui.h"
#include "platform/render/art.h"
#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/util/random.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace competitions;

namespace {

// Every unit is its own maximum less its current value, with no carrying between them. At 10:00:00
// that gives 24 - 10 = 14 hours, 60 - 0 = 60 minutes and 60 - 0 = 60 seconds, hence "14 hours
// 60:60". The February 2028 row also covers a leap year: 29 - 10 = 19 days.
TEST(LeaderBoardLines, CountEveryUnitDownSeparately) {
  struct Case {
    BoardType type;
    DateTime local;
    const char* line;
  };
  for (const Case& c : {
           Case{BoardType::Daily, DateTime(2026, 3, 5, 10, 0, 0), "Ends in 14 hours 60:60"},
           Case{BoardType::Daily, DateTime(2026, 3, 5, 23, 59, 59), "Ends in 1 hours 1:1"},
           // 2026-03-07 is a Saturday: the week ends that night.
           Case{BoardType::Weekly, DateTime(2026, 3, 7, 23, 59, 59), "Ends in 0 days 1 hours 1:1"},
           Case{BoardType::Weekly, DateTime(2026, 3, 8, 0, 0, 0), "Ends in 6 days 24 hours 60:60"},
           Case{BoardType::Monthly, DateTime(2028, 2, 10, 12, 30, 15),
                "Ends in 19 days 12 hours 30:45"},
           Case{BoardType::Monthly, DateTime(2026, 12, 31, 0, 0, 0),
                "Ends in 0 days 24 hours 60:60"},
       }) {
    EXPECT_EQ(LeaderBoard::CountdownLine(c.type, c.local), c.line);
  }
  // A value outside the three board types gives an empty line.
  EXPECT_EQ(LeaderBoard::CountdownLine(BoardType(7), DateTime(2026, 3, 5)), "");
}

// The suffix goes by the whole place and not by its last digit, so 21, 22 and 23 take "th" like
// 11.
TEST(LeaderBoardLines, BoardPlacesHaveTheirOwnSuffixes) {
  const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                               {11, "th"}, {21, "th"}, {22, "th"}, {23, "th"}};
  for (auto [place, suffix] : cases) EXPECT_EQ(UserView::GetPlaceEnd(place), suffix) << place;
}

// Builds a board of seven rows from bare objects, with only the parts that filling it touches, so
// each test can read a row's labels directly.
class LeaderBoardTest : public test::HubTest {
 protected:
  static constexpr int kRows = 7;
  LeaderBoardTest() {
    MakeManager();
    config.icons = {art::Circle(8), art::Ring(8), art::Polygon(5, 8)};
    // The carriage return stands for a name list with Windows line ends. The fill must strip it,
    // which the first board test checks on the generated rows.
    config.names = {"Smith\r", "Jones"};
    auto& root = GameObject::CreateUI("Board");
    board = &root.AddComponent<LeaderBoard>();
    board->config = &config;
    // Part of the gap between neighbouring rows above the player: 50 plus 40 to 49 gives the 90 to
    // 99 expected below.
    board->TicketCounter = 50;
    for (int i = 0; i < kRows; ++i) {
      auto& row = GameObject::CreateUI("Row", &root);
      auto& view = row.AddComponent<UserView>();
      view.place = GameObject::CreateUI("place", &row).AddComponent<Text>();
      view.ticketValue = GameObject::CreateUI("ticketValue", &row).AddComponent<Text>();
      view.name = GameObject::CreateUI("name", &row).AddComponent<Text>();
      view.icon = GameObject::CreateUI("icon", &row).AddComponent<Image>();
      view.bg = GameObject::CreateUI("bg", &row);
      board->userViews.push_back(view);
    }
  }
  UserView& Row(int i) { return *board->userViews[i]; }
  int Shown(int i) { return std::stoi(Row(i).ticketValue->text()); }
  // The player's row is the one whose background is active. Returns -1 if there is none, which the
  // callers' ASSERT_GE catches before the index is used.
  int PlayerRow() {
    for (int i = 0; i < kRows; ++i)
      if (Row(i).bg->activeSelf()) return i;
    return -1;
  }
  // The board holds a pointer to this, so it is a member and not a local of the constructor.
  UsersConfig config;
  LeaderBoard* board = nullptr;
};

TEST_F(LeaderBoardTest, PlayerStandsSecondToFourthWithLeadersAboveAndOneTicketStepsBelow) {
  for (int tickets : {0, 1000}) {
    // Written straight to the preferences, which raises no change event, so the only fills are the
    // explicit ones below.
    Prefs::SetInt("Tickets", tickets);
    std::set<int> places;
    for (int run = 0; run < 40; ++run) {
      // A fixed seed for each run makes the random places, names and gaps the same every time the
      // test is run.
      Random::InitState(run);
      board->FillUsersOnBoard();
      const int p = PlayerRow();
      ASSERT_GE(p, 1);
      ASSERT_LE(p, 3);
      places.insert(p);
      EXPECT_EQ(Row(p).name->text(), "you");
      EXPECT_EQ(Row(p).place->text(), std::to_string(p + 1) + (p == 1   ? "nd"
                                                               : p == 2 ? "rd"
                                                                        : "th"));
      EXPECT_EQ(Row(p).icon->sprite, config.icons[0]);
      EXPECT_EQ(Shown(p), tickets);
      for (int i = 0; i < kRows; ++i) {
        if (i == p) continue;
        EXPECT_FALSE(Row(i).bg->activeSelf());
        EXPECT_FLOAT_EQ(Row(i).transform().localScale().x, UserView::kSmallScale);
        EXPECT_EQ(Row(i).name->text().find('\r'), std::string::npos);
        if (i > p) {
          // One ticket less per row, never below zero: with 1000 tickets and the player in row 1,
          // row 3 shows 998, and with 0 tickets all the rows below show 0.
          EXPECT_EQ(Shown(i), std::max(tickets - (i - p), 0));
        } else {
          // Each step above is TicketCounter + 40..49.
          int lead = Shown(i) - tickets;
          // All gaps above the player are equal, so the lead divides by the distance. With the
          // player in row 3, row 0 leads by three equal steps, between 270 and 297 tickets.
          EXPECT_EQ(lead % (p - i), 0);
          EXPECT_GE(lead / (p - i), 90);
          EXPECT_LE(lead / (p - i), 99);
        }
      }
    }
    // Over the 40 seeds each of the three places must turn up, so a fill that favoured one row
    // would fail.
    EXPECT_EQ(places, (std::set<int>{1, 2, 3}));
  }
}

TEST_F(LeaderBoardTest, PlayerRowGrowsToFullSizeAndAChangeOfTicketsRefillsAtOnce) {
  Frames(1);  // Start fills the board
  const int p = PlayerRow();
  ASSERT_GE(p, 1);
  // Enough frames for the growth to finish; the row must then be at exactly full size.
  Frames(70);
  EXPECT_FLOAT_EQ(Row(p).transform().localScale().x, 1.0f);
  // Refills at once, on OnTicketsChange.
  core::MainManager::SetTickets(core::MainManager::Tickets() + 1);
  // No frame runs between the change and this check, so the refill has to come from the event
  // itself.
  EXPECT_EQ(Shown(PlayerRow()), 1);
  EXPECT_EQ(board->money, 1);
  Prefs::SetInt("Tickets", 5);  // a change that raises no event is seen in the next frame
  Frames(1);
  EXPECT_EQ(Shown(PlayerRow()), 5);
}

TEST_F(LeaderBoardTest, TopBarAndFlyingRewardsRefillTheBoards) {
  auto& canvas = GameObject::CreateUI("Canvas");
  canvas.AddComponent<Canvas>();
  core::TopUI& top = core::BuildTopBar(canvas, core::TopBarPlacement::Hub);
  top._boards.push_back(*board);
  Frames(1);
  // The names are drawn at random on each fill, so a changed list shows that a refill happened
  // even though the tickets stayed the same.
  auto names = [&] {
    std::string all;
    for (auto& view : board->userViews) all += view->name->text() + "|";
    return all;
  };
  const std::string before = names();
  top.UpdateUI();
  const std::string afterBar = names();
  EXPECT_NE(afterBar, before);

  core::MainManager& main = *core::MainManager::instance;
  main.TicketsAnim = core::TicketsAnimTemplate("Test");
  auto& copy = Instantiate(main.TicketsAnim, &canvas);
  // The animation is only started and no frame follows, so the boards must be refilled by the call
  // itself.
  copy.GetComponent<core::TicketsReceivingAnim>()->PlayAnim(*top.TicketsText, {}, true, 5, [] {});
  EXPECT_NE(names(), afterBar);
}

// The names of the hub's boards and of the weekly competition's top players, on one line within
// their rows at a phone's and a wide window's scale: the widest generated names whole, an
// overlong one cut with an ellipsis.
using BoardNamesTest = test::HubTest;

TEST_F(BoardNamesTest, EveryNameFitsItsRowOnOneLine) {
  MakeManager();
  Canvas& canvas = ui::CreateCanvas("Canvas");
  Button& tile = ui::CreateButton("Tile", canvas.gameObject(), "");
  BuildLeaderboards(canvas.gameObject(), tile);
  BuildWeeklyCompetition(canvas.gameObject(), tile);
  std::vector<Text*> labels;
  for (LeaderBoard* board : FindObjectsOfType<LeaderBoard>(true))
    for (const auto& view : board->userViews) labels.push_back(view->name.get());
  for (WeeklyCompetition* weekly : FindObjectsOfType<WeeklyCompetition>(true))
    for (const auto& name : weekly->ProfileNames) labels.push_back(name.get());
  // Three boards of eight rows and the three top players. The count guards against the loops below
  // passing over too few labels.
  ASSERT_EQ(labels.size(), 3u * 8 + 3);

  const std::string overlong = "Wolfeschlegelsteinhausenbergerdorff W.";
  for (PixelSize window : {PixelSize{540, 960}, PixelSize{1280, 720}}) {
    const float scale = Canvas::ScaleFor(window);
    // The name with tags must appear letter for letter, which shows that names are not read as
    // markup.
    for (const std::string& name : {std::string("Lewandowski W."), std::string("Montgomery M."),
                                    std::string("<b>Bold</b> M."), overlong}) {
      for (Text* label : labels) {
        label->SetText(name);
        const auto& lines = label->LaidOut(scale);
        ASSERT_EQ(lines.size(), 1u) << name << " at " << window.width;
        // The line is measured in window pixels and the rectangle in canvas units, hence the
        // scale; half a pixel is allowed for rounding.
        EXPECT_LE(lines[0].width, label->rectTransform().rect().width * scale + 0.5f)
            << name << " at " << window.width;
        std::string shown;
        // A line may be split into several runs, so they are joined before comparing with the
        // whole name.
        for (const LaidRun& run : lines[0].runs) shown += run.text;
        if (name == overlong)
          EXPECT_TRUE(shown.ends_with("\u2026") && shown.starts_with("Wolfe")) << shown;
        else
          EXPECT_EQ(shown, name) << "at " << window.width;
      }
    }
  }
}

}  // namespace
