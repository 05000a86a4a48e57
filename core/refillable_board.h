#pragma once
// A board filled from the player's ticket count. The leaderboards live above core; the top bar
// and the flying rewards ask the boards to refill through this base.
#include "platform/object/behaviour.h"

namespace core {

class RefillableBoard : public platform::Behaviour {
 public:
  // Fills every row of the board afresh.
  virtual void FillUsersOnBoard() = 0;
};

}  // namespace core
