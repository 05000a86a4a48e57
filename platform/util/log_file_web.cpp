// The page keeps no log file: its data folder is the player's store, kept in the browser, and
// the browser's console already has every line (stderr is the console) with its time.
#include "platform/util/log.h"

namespace platform::log {

void AppendToFile(Level, std::string_view) {}

bool SetFile(const std::string&) { return true; }

const std::string& filePath() {
  static const std::string none;
  return none;
}

std::shared_ptr<spdlog::logger> RotatingLogger(const std::string&, size_t, size_t) {
  return nullptr;
}

}  // namespace platform::log
