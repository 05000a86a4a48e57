#include "platform/util/log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

namespace platform::log {
namespace {
struct State {
  std::unique_ptr<std::ofstream> file;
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
  if (s.file) *s.file << prefix << text << '\n' << std::flush;
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }

bool SetFile(const std::string& path) {
  auto& s = state();
  s.file.reset();
  s.filePath.clear();
  if (path.empty()) return true;
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) {
    Warning("cannot open the log file " + path + "; logging to stderr only");
    return false;
  }
  s.file = std::move(file);
  s.filePath = path;
  return true;
}

const std::string& filePath() { return state().filePath; }

void SetQuiet(bool quiet) { state().quiet = quiet; }

Capture::Capture() { state().captures.push_back(this); }
Capture::~Capture() { std::erase(state().captures, this); }

int Capture::Count(std::string_view part) const {
  int n = 0;
  for (auto& l : lines_) n += l.text.find(part) != std::string::npos;
  return n;
}

}  // namespace platform::log
