#pragma once
// The JSON lines file of a local service (analytics.jsonl, social.jsonl): each event written with
// its "time" (the app clock, UTC ISO 8601) and this app start's "session", so events can be
// ordered and grouped; rotated by size (event.1.jsonl, event.2.jsonl), so it stays bounded.
#include <memory>
#include <string>

#include "platform/util/json.h"

namespace spdlog {
class logger;
}

namespace platform {

class EventFile {
 public:
  // Each file and its two older copies stay under three megabytes.
  static constexpr size_t kMaxBytes = 1 << 20;
  static constexpr size_t kOlderFilesKept = 2;

  // The file to append to from the next event on ("" = none); it is made at the first event.
  void SetPath(std::string path);
  // Appends `event` with "time" and "session" added; a file that cannot be opened is logged once.
  void Write(nlohmann::json event);

 private:
  std::string path_;
  std::shared_ptr<spdlog::logger> file_;
  bool failed_ = false;
};

}  // namespace platform
