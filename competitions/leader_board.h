#pragma once
// A ticket leaderboard of the hub (daily, weekly or monthly): the player always stands at place
// 2, 3 or 4 among generated opponents whose tickets are derived from the player's, the rows above
// leading by about 2 x TicketCounter - 5 per place and the rows below trailing by one each. The
// board fills itself anew whenever the ticket count changes (at once, on MainManager's
// OnTicketsChange, and each frame for any other change), and counts down to the end of its
// period on the device's local clock.
#include <string>
#include <vector>

#include "competitions/user_view.h"
#include "competitions/users_config.h"
#include "core/refillable_board.h"
#include "platform/ui/text.h"
#include "platform/util/date_time.h"
#include "platform/util/event.h"

namespace competitions {

enum class BoardType { Daily = 0, Weekly = 1, Monthly = 2 };

class LeaderBoard : public core::RefillableBoard {
 public:
  // Layout values.
  const UsersConfig* config = nullptr;  // names and pictures; must hold some of each
  BoardType timeType = BoardType::Daily;
  platform::Ref<platform::Text> timer;
  std::vector<platform::Ref<UserView>> userViews;  // top row first
  int TicketCounter = 50;                          // lead step of the rows above the player

  // The ticket count when the board was last filled.
  int money = 0;

  // Fills every row: the player at a random place 2..4, new opponents around.
  void FillUsersOnBoard() override;

  // The countdown line of a period at a local moment; hours count 24..1, minutes and seconds
  // 60..1 ("Ends in 14 hours 60:60" at 10:00:00).
  static std::string CountdownLine(BoardType type, platform::DateTime local);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Refills when the ticket count differs from the one the board was filled with.
  void RefillOnChange();
  platform::ListenerId ticketsListener_ = 0;
};

}  // namespace competitions
