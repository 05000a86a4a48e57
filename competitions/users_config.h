#pragma once
// The pictures and family names of the generated opponents, shared by the leaderboards.
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace competitions {

struct UsersConfig {
  // Opponent pictures; element 0 is also the player's picture on the boards.
  std::vector<platform::PictureRef> icons;
  // Opponent family names; an entry may end with "\r", which is removed where it is used.
  std::vector<std::string> names;

  // The hub's content: portraits drawn in code and the family names of "last-names".
  static const UsersConfig& HubContent();
  // Portraits of generated players, drawn in code (the tournaments use the same ones).
  static std::vector<platform::PictureRef> Portraits();
};

}  // namespace competitions
