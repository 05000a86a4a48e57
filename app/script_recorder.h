#pragma once
// Records what a person does in the window (taps, drags, the back key, typed text) with its
// frame timing, as an automation script that replays the same run: `hub --record FILE`. Each
// line is written at once, so a run that crashes still leaves its script. The first lines say
// how to replay it (the same scene, seed, start time and window size).
#include <fstream>
#include <string>

#include "platform/scene/engine.h"

namespace app {

class ScriptRecorder : public platform::EngineSystem {
 public:
  // `replayOptions` go into the header: the options that make a replay start the same way.
  ScriptRecorder(const std::string& file, const std::string& replayOptions);
  // Must run right after the input system, which it reads.
  void PollInput() override;
  bool ok() const { return bool(out_); }

 private:
  void Write(const std::string& command);

  std::ofstream out_;
  unsigned long long frame_ = 0, lastWritten_ = 0;
  bool pressed_ = false;
};

}  // namespace app
