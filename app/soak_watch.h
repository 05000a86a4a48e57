#pragma once
// Watches a soak run (the monkey player) for states a player must never reach: every frame,
// tickets and money are never negative or NaN; after every scene load, the objects kept across
// loads are the few that should be (no second copy of one). On the first failure it saves the
// commands run so far as a script that replays the run, prints where, and ends the app with a
// failure.
#include <filesystem>
#include <string>

#include "app/script_runner.h"
#include "platform/scene/engine.h"

namespace app {

class SoakWatch : public platform::EngineSystem {
 public:
  // `replayFile` receives the script of a failing run; `replayCommand` is the start of the
  // command line that replays it (options without --script).
  SoakWatch(const ScriptRunner& runner, std::filesystem::path replayFile,
            std::string replayCommand);
  ~SoakWatch() override;
  void EndOfFrame() override;
  bool failed() const { return failed_; }

 private:
  void CheckKeptObjects();
  void Fail(const std::string& what);

  const ScriptRunner& runner_;
  std::filesystem::path replayFile_;
  std::string replayCommand_;
  platform::ListenerId loadedListener_ = 0;
  bool failed_ = false;
};

}  // namespace app
