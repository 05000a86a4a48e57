// The hub's leaderboards: a slid panel with a tab per period and a board of eight rows each.
#include <array>

#include "competitions/competition_features.h"
#include "competitions/leader_board.h"
#include "core/panel_kit.h"
#include "core/top_ui.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

using namespace platform;
using namespace platform::ui;
using namespace core::panel_kit;

namespace competitions {
namespace {

constexpr int kRows = 8;
constexpr float kRowHeight = 124;
constexpr float kRowGap = 10;
constexpr float kBoardTop = 350;  // from the panel's top: under the title, tabs and timer
constexpr float kRowWidth = 1000;

// What sets one tab and its board apart. ticketCounter becomes LeaderBoard::TicketCounter, so the
// places above the player lie further apart on the longer periods.
struct BoardLook {
  const char* name;
  const char* tab;
  BoardType type;
  int ticketCounter;
};
constexpr std::array<BoardLook, 3> kBoards{{
    {"DailyLeaderBoard", "Daily", BoardType::Daily, 20},
    {"WeeklyLeaderBoard", "Weekly", BoardType::Weekly, 50},
    {"MonthlyLeaderBoard", "Monthly", BoardType::Monthly, 120},
}};

// Builds row `i` with blank texts and no portrait; the returned UserView holds the parts that
// change, and LeaderBoard supplies their contents later through Fill.
UserView& Row(GameObject& board, int i) {
  float top = float(i) * (kRowHeight + kRowGap);
  // The pivot is the row's centre, so half a height is added to the top edge: row 1 has top = 134
  // and its centre at y = -196.
  auto& row = Node(
      board, "userViews[" + std::to_string(i) + "]",
      {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -top - kRowHeight / 2}, {kRowWidth, kRowHeight}});
  auto& view = row.AddComponent<UserView>();
  auto& bg = Panel(row, "bg", Fill(), palette::Gold, 30);
  bg.raycastTarget = false;
  view.bg = bg.gameObject();
  // The card is 12 units smaller than the row in both directions, which leaves a gold rim of 6
  // units on each side while bg is shown.
  auto& card =
      Panel(row, "Card", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}}, palette::Card, 24);
  card.raycastTarget = false;
  GameObject& c = card.gameObject();
  view.place = Label(c, "place", At({0, 0.5f}, {20, 0}, {150, 90}), "", 46, palette::TextDark, true,
                     TextAnchor::MiddleLeft);
  view.icon = Icon(c, "icon", At({0, 0.5f}, {170, 0}, {96, 96}), nullptr);
  view.name = Label(c, "name", At({0, 0.5f}, {300, 0}, {400, 90}), "", 44, palette::TextDark, false,
                    TextAnchor::MiddleLeft);
  OneLineName(*view.name);
  Icon(c, "TicketIcon", At({1, 0.5f}, {-200, 0}, {72, 72}), art::TicketIcon());
  view.ticketValue = Label(c, "ticketValue", At({1, 0.5f}, {-20, 0}, {180, 90}), "", 44,
                           palette::TicketDark, true, TextAnchor::MiddleRight);
  return view;
}

LeaderBoard& Board(GameObject& panel, const BoardLook& look, core::TopUI* top) {
  // Starts 280 below the panel's top and is 280 shorter than the panel, so its lower edge still
  // meets the panel's.
  auto& root = Node(panel, look.name, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -280}, {0, -280}});
  auto& board = root.AddComponent<LeaderBoard>();
  board.config = &UsersConfig::HubContent();
  board.timeType = look.type;
  board.TicketCounter = look.ticketCounter;
  board.timer = Label(root, "timer", At({0.5f, 1}, {0, 0}, {1000, 60}), "", 40,
                      palette::TextLightMuted, true);
  // kBoardTop counts from the panel's top, but the root already hangs 280 lower, so the rows start
  // 350 - 280 = 70 below the root's top.
  auto& rows = Node(root, "Rows", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kBoardTop + 280}, {0, 0}});
  // The order matters: LeaderBoard takes a view's index as its place minus one.
  for (int i = 0; i < kRows; ++i) board.userViews.push_back(Row(rows, i));
  if (top) top->_boards.push_back(board);
  return board;
}

}  // namespace

void BuildLeaderboards(GameObject& canvas, Button& tile) {
  GameObject& panel = SlidePanel(canvas, "Leaderboards", "Leaderboards", "HideLeaderboards");
  core::TopUI* top = nullptr;
  // Without a bar on the canvas `top` stays null; the boards are still built, just not added to
  // its list.
  if (GameObject* bar = canvas.FindChild("TopUI")) top = bar->GetComponent<core::TopUI>();

  std::array<Ref<GameObject>, 3> boards;
  std::array<Ref<Image>, 3> tabs;
  // All boards come before the tabs, because each tab's handler copies the array of references at
  // the moment it is bound.
  for (int i = 0; i < 3; ++i) boards[i] = Board(panel, kBoards[i], top).gameObject();
  const float tabWidth = 320;
  for (int i = 0; i < 3; ++i) {
    // Tabs stand 340 apart around the middle: x = -340, 0 and 340.
    auto& tab = TextButton(panel, "ShowBoard(" + std::to_string(i) + ")",
                           At({0.5f, 1}, {(float(i) - 1) * (tabWidth + 20), -170}, {tabWidth, 96}),
                           kBoards[i].tab, palette::Secondary, 44);
    tabs[i] = tab.gameObject().GetComponent<Image>();
    OnTap(tab, [boards, tabs, i] {
      for (int k = 0; k < 3; ++k) {
        if (boards[k]) boards[k]->SetActive(k == i);
        if (tabs[k]) tabs[k]->SetColor(k == i ? palette::Secondary : palette::Disabled);
      }
    });
  }
  // The panel opens on the first entry of kBoards; the other boards start hidden and their tabs
  // greyed.
  for (int k = 1; k < 3; ++k) {
    boards[k]->SetActive(false);
    tabs[k]->SetColor(palette::Disabled);
  }

  Ref<RectTransform> rect(*panel.rectTransform());
  OnTap(tile, [rect] { SlideIn(rect); });
}

}  // namespace competitions
