/*
 * Generates one opponent in a single pass, drawing in a fixed order: picture, family name,
 * initial, then three ticket counts.
 */
#include "competitions/user.h"

#include <algorithm>

#include "core/main_manager.h"
#include "platform/util/random.h"

namespace competitions {

using namespace platform;

User::User(const UsersConfig& config) {
  icon = config.icons[Random::Range(0, int(config.icons.size()))];
  std::string family = config.names[Random::Range(0, int(config.names.size()))];
  std::erase(family, '\r');
  char initial = st[Random::Range(0, int(st.size()))];
  name = family + " " + initial + ".";
  int t = core::MainManager::Tickets();
  // With 10 tickets and a draw of -25, the clamp gives 0.
  tickets[0] = std::max(0, t + Random::Range(-30, 30));
  tickets[1] = std::max(0, tickets[0] + Random::Range(0, 50));
  tickets[2] = std::max(0, tickets[1] + Random::Range(0, 50));
}

}  // namespace competitions
