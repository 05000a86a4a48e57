/*
 * Appends JSON events, one to a line, through a rotating logger opened at the first write; a
 * failed open silences the path until SetPath is called again.
 */
#include "platform/services/event_file.h"

#include <spdlog/logger.h>

#include "platform/util/clock.h"
#include "platform/util/date_time.h"
#include "platform/util/log.h"

namespace platform {

void EventFile::SetPath(std::string path) {
  path_ = std::move(path);
  file_.reset();
  failed_ = false;
}

void EventFile::Write(nlohmann::json event) {
  if (path_.empty() || failed_) return;
  if (!file_) {
    file_ = log::RotatingLogger(path_, kMaxBytes, kOlderFilesKept);
    if (!file_) {
      failed_ = true;
      log::Warning("cannot open the event file " + path_ + "; its events are not kept");
      return;
    }
    // Without this pattern spdlog puts its own time and level before the message, and the line
    // would not parse as JSON.
    file_->set_pattern("%v");
  }
  event["time"] = Clock::UtcNow().ToIsoString();
  event["session"] = log::SessionId();
  const std::string line = event.dump();
  file_->info(spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace platform
