#include "platform/util/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/util/codec.h"

namespace platform::log {
namespace {

// The log file and its older copies (hub.1.log, hub.2.log) stay under three megabytes.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kOlderFilesKept = 2;

struct State {
  std::shared_ptr<spdlog::logger> file;
  std::string filePath;
  bool quiet = false;
  std::vector<Capture*> captures;
  std::mutex mutex;  // servers log from several threads
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Write(Level level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == Level::Warning ? "warning: " : "";
  if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
  if (s.file)
    s.file->log(level == Level::Warning ? spdlog::level::warn : spdlog::level::info,
                spdlog::string_view_t(text.data(), text.size()));
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }

bool SetFile(const std::string& path) {
  auto& s = state();
  s.file.reset();
  s.filePath.clear();
  if (path.empty()) return true;
  auto file = RotatingLogger(path, kMaxFileBytes, kOlderFilesKept);
  if (!file) {
    Warning("cannot open the log file " + path + "; logging to stderr only");
    return false;
  }
  // Every line: its UTC time to the millisecond, its level, the text.
  file->set_pattern("%Y-%m-%dT%H:%M:%S.%eZ %l %v", spdlog::pattern_time_type::utc);
  s.file = std::move(file);
  s.filePath = path;
  return true;
}

const std::string& filePath() { return state().filePath; }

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

const std::string& SessionId() {
  // Not the seeded generator: the id must differ between runs that replay the same seed.
  static const std::string id = codec::RandomHex(8).value_or(std::string(16, '0'));
  return id;
}

void SetQuiet(bool quiet) { state().quiet = quiet; }

Capture::Capture() { state().captures.push_back(this); }
Capture::~Capture() { std::erase(state().captures, this); }

int Capture::Count(std::string_view part) const {
  int n = 0;
  for (auto& l : lines_) n += l.text.find(part) != std::string::npos;
  return n;
}

}  // namespace platform::log
