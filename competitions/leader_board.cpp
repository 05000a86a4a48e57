/*
 * Fills a ticket board with the player's row and invented opponents around it, and keeps its
 * countdown text current. The ticket event and the per-frame check both go through RefillOnChange,
 * which compares the live ticket count with `money`, so whichever notices a change first does the
 * refill and the other finds nothing left to do.
 */
#include "competitions/leader_board.h"

#include <algorithm>

#include "competitions/user.h"
#include "core/main_manager.h"
#include "platform/util/clock.h"
#include "platform/util/random.h"

namespace competitions {

using namespace platform;

void LeaderBoard::Start() { FillUsersOnBoard(); }

void LeaderBoard::OnEnable() {
  ticketsListener_ =
      core::MainManager::OnTicketsChange.AddOwned(lifeline().token(), [this] { RefillOnChange(); });
}

void LeaderBoard::OnDisable() { core::MainManager::OnTicketsChange.Remove(ticketsListener_); }

void LeaderBoard::Update() {
  if (timer) timer->SetText(CountdownLine(timeType, Clock::LocalNow()));
  RefillOnChange();
}

void LeaderBoard::RefillOnChange() {
  if (money != core::MainManager::Tickets()) FillUsersOnBoard();
}

void LeaderBoard::FillUsersOnBoard() {
  // The app stops at start without names, and the portraits are drawn in code; a board without
  // either is a layout error and stays empty.
  if (!config || config->icons.empty() || config->names.empty()) return;
  // Stored only after the guard: a board that could not be filled keeps its old count, and
  // RefillOnChange tries again while the two differ.
  money = core::MainManager::Tickets();
  // The upper bound is exclusive: p is row index 1, 2 or 3, shown as place p + 1.
  const int p = Random::Range(1, 4);  // the player is never first
  for (int i = 0; i < int(userViews.size()); ++i) {
    UserView* view = userViews[i].get();
    if (!view) continue;
    if (i == p) {
      view->Fill("you", p + 1, core::MainManager::Tickets(), config->icons[0], true);
      continue;
    }
    User user(*config);
    const int t = core::MainManager::Tickets();
    // With 100 tickets, TicketCounter 50 and p = 2, the step is 90..99, so row 0 shows 280..298
    // and row 3 shows 99. The clamp below keeps rows under a player with few tickets from going
    // negative.
    const int step = i > p ? 1 : TicketCounter + Random::Range(TicketCounter - 10, TicketCounter);
    view->Fill(user.name, i + 1, std::max(t + step * (p - i), 0), user.icon, false);
  }
}

std::string LeaderBoard::CountdownLine(BoardType type, DateTime local) {
  const std::string clock = std::to_string(24 - local.hour()) + " hours " +
                            std::to_string(60 - local.minute()) + ":" +
                            std::to_string(60 - local.second());
  switch (type) {
    case BoardType::Daily:
      return "Ends in " + clock;
    case BoardType::Weekly:
      // Only whole days after today are counted, so day 6 gives 0 days; the rest of today is in
      // `clock`.
      return "Ends in " + std::to_string(6 - int(local.dayOfWeek())) + " days " + clock;
    case BoardType::Monthly: {
      const int days = DateTime::DaysInMonth(local.year(), local.month());
      return "Ends in " + std::to_string(days - local.day()) + " days " + clock;
    }
  }
  return "";
}

}  // namespace competitions
