#pragma once
// A seeded random player for soak runs: taps, drags, holds and back keys anywhere on the screen,
// with pauses between them. It is written as automation script commands, so a run that breaks
// something can be saved as a script and replayed exactly (same seed, same --fast frames).
#include <cstdint>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "platform/render/display.h"

namespace app {

// Commands that fill about `frames` frames of play on a screen of `screen` pixels.
std::vector<ScriptCommand> MonkeyScript(uint64_t seed, unsigned long long frames,
                                        platform::PixelSize screen);

// The script text of commands (one a line), for saving a run.
std::string ScriptText(const std::vector<ScriptCommand>& commands);

}  // namespace app
