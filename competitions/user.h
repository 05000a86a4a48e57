#pragma once
// One generated opponent of the leaderboards: a random picture and name, and ticket counts near
// the player's for the three periods.
#include <array>
#include <string>
#include <string_view>

#include "competitions/users_config.h"
#include "platform/render/picture.h"

namespace competitions {

class User {
 public:
  // The alphabet of the name's initial.
  static constexpr std::string_view st = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

  platform::PictureRef icon;
  std::string name;
  // Ticket counts for the daily, weekly and monthly periods (indexed by BoardType); the boards
  // show only the name and picture, but the draws keep the shared source's sequence.
  std::array<int, 3> tickets{};

  // A random opponent from `config` (needs at least one picture and one name), drawn from the
  // shared random source: "Family I." with a random initial.
  explicit User(const UsersConfig& config);
};

}  // namespace competitions
