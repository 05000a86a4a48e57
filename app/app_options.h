#pragma once
// The hub's command line (CLI11). Unknown options and bad values are errors (the caller prints
// them with the hint to use --help); nothing is read from the current directory.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/display.h"
#include "platform/util/result.h"

namespace app {

// The start time and length of a soak run unless --clock and --frames say otherwise.
inline constexpr const char* kMonkeyClock = "2026-03-05T12:00:00Z";
inline constexpr unsigned long long kMonkeyFrames = 100000;

struct AppOptions {
  std::string dataDir;  // --data-dir: the persistent data folder ("" = the default)
  std::string clock;    // --clock: ISO UTC start time, e.g. 2024-05-01T12:00:00Z
  std::optional<unsigned long long> seed;  // --seed: the engine's random seed
  bool headless = false;                   // --headless: no window, no sound device
  bool fast = false;              // --fast: frames as fast as possible, each counted as 1/60 s
  unsigned long long frames = 0;  // --frames N: stop after N frames (0 = run until quit)
  std::string screenshot;         // --screenshot FILE: PNG of the last frame when the app ends
  std::string script;             // --script FILE: automation script
  std::optional<unsigned long long> monkey;  // --monkey SEED: a seeded random player (soak run)
  std::string record;  // --record FILE: write what the player does as a script that replays it
  int scene = 0;       // --scene N: build index to start in
  platform::PixelSize size{540, 960};  // --size WxH: window or offscreen pixels
  bool sizeChosen = false;    // --size was given (else a window fits the screen, window_place.h)
  bool software = false;      // --software: software renderer in the window
  bool physicsDebug = false;  // --physics-debug: collider outlines over every scene
  bool standIns =
      false;             // --stand-ins: the mission games' scenes are their point-per-tap stand-ins
  // The economy simulator: the settings stay in the store the caller bound (each player's, kept
  // in memory from one of their starts to the next) instead of the data folder's file, which
  // would be thrown away with the folder. Not an option of the app.
  bool keepBoundStore = false;
  bool help = false;     // --help: print Usage() and exit
  bool version = false;  // --version: print the version and exit
};

// Parses argv[1..]; a failure says which option is wrong.
platform::Result<AppOptions> ParseOptions(const std::vector<std::string>& args);
// The --help text: every option, the settings read and where data and logs go.
std::string Usage();

}  // namespace app
