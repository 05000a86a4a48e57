// The log file on the desktop: spdlog's rotating file sink, each line with its UTC time and level.
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <memory>

#include "platform/util/log.h"

namespace platform::log {
namespace {

// The log file and its older copies (hub.1.log, hub.2.log) stay under three megabytes.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kOlderFilesKept = 2;

struct File {
  std::shared_ptr<spdlog::logger> logger;
  std::string path;
};
File& file() {
  static File f;
  return f;
}
}  // namespace

void AppendToFile(Level level, std::string_view text) {
  if (auto& logger = file().logger)
    logger->log(level == Level::Warning ? spdlog::level::warn : spdlog::level::info,
                spdlog::string_view_t(text.data(), text.size()));
}

bool SetFile(const std::string& path) {
  auto& f = file();
  f.logger.reset();
  f.path.clear();
  if (path.empty()) return true;
  auto logger = RotatingLogger(path, kMaxFileBytes, kOlderFilesKept);
  if (!logger) {
    Warning("cannot open the log file " + path + "; logging to stderr only");
    return false;
  }
  // Every line: its UTC time to the millisecond, its level, the text.
  logger->set_pattern("%Y-%m-%dT%H:%M:%S.%eZ %l %v", spdlog::pattern_time_type::utc);
  f.logger = std::move(logger);
  f.path = path;
  return true;
}

const std::string& filePath() { return file().path; }

std::shared_ptr<spdlog::logger> RotatingLogger(const std::string& path, size_t maxBytes,
                                               size_t olderFilesKept) {
  try {
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, olderFilesKept);
    auto logger = std::make_shared<spdlog::logger>(path, std::move(sink));
    logger->flush_on(spdlog::level::info);  // a crash loses no line
    return logger;
  } catch (const spdlog::spdlog_ex&) {
    return nullptr;
  }
}

}  // namespace platform::log
