// The page's event files: the same lines as on the desktop, appended to the file in the page's
// data folder and moved aside by size (event.1.jsonl, event.2.jsonl), so they stay bounded.
#include <filesystem>
#include <fstream>

#include "platform/services/event_file.h"
#include "platform/util/clock.h"
#include "platform/util/date_time.h"
#include "platform/util/log.h"

namespace platform {
namespace {

// "analytics.jsonl" -> "analytics.1.jsonl".
std::string OlderCopy(const std::string& path, size_t n) {
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "." + std::to_string(n) + p.extension().string()))
      .string();
}

void MoveAside(const std::string& path, size_t kept) {
  std::error_code error;
  for (size_t n = kept; n > 1; --n)
    std::filesystem::rename(OlderCopy(path, n - 1), OlderCopy(path, n), error);
  std::filesystem::rename(path, OlderCopy(path, 1), error);
}

}  // namespace

void EventFile::SetPath(std::string path) {
  path_ = std::move(path);
  failed_ = false;
}

void EventFile::Write(nlohmann::json event) {
  if (path_.empty() || failed_) return;
  event["time"] = Clock::UtcNow().ToIsoString();
  event["session"] = log::SessionId();
  const std::string line = event.dump() + "\n";
  std::error_code error;
  const auto size = std::filesystem::file_size(path_, error);
  if (!error && size + line.size() > kMaxBytes) MoveAside(path_, kOlderFilesKept);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (!out || !out.write(line.data(), std::streamsize(line.size()))) {
    failed_ = true;
    log::Warning("cannot open the event file " + path_ + "; its events are not kept");
  }
}

}  // namespace platform
