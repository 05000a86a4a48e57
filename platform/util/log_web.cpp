// The page's log: lines go to the browser's console (stderr is the console) and to the tests'
// captures. The page keeps no log file: its data folder is the player's store, kept in the
// browser, and the console already has the lines with their times.
#include <cstdio>
#include <memory>

#include "platform/util/codec.h"
#include "platform/util/log.h"

namespace platform::log {
namespace {

struct State {
  std::string filePath;
  bool quiet = false;
  std::vector<Capture*> captures;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Write(Level level, std::string_view text) {
  auto& s = state();
  const char* prefix = level == Level::Warning ? "warning: " : "";
  if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }

bool SetFile(const std::string&) { return true; }

const std::string& filePath() { return state().filePath; }

std::shared_ptr<spdlog::logger> RotatingLogger(const std::string&, size_t, size_t) {
  return nullptr;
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
