#include "platform/util/log.h"

#include <cstdio>
#include <mutex>

#include "platform/util/codec.h"

namespace platform::log {
namespace {

struct State {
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
  AppendToFile(level, text);
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }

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
