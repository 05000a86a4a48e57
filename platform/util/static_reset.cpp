/*
 * Keeps the resets in a function-local static, so static initialisers in other files can register
 * before this file's statics exist.
 */
#include "platform/util/static_reset.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

bool OnAppRestart(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ResetAppStatics() {
  for (auto& r : resets()) r();
}

}  // namespace platform
