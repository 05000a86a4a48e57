// The hub: parses the options, opens the display, registers the scenes and runs the frame loop.
#include <SDL.h>

#include <iostream>
#include <random>

#include "app_options.h"
#include "monkey.h"
#include "platform/files/screen_capture.h"
#include "platform/input/input_system.h"
#include "platform/render/graphics.h"
#include "platform/render/window_display.h"
#include "platform/ui/event_system.h"
#include "platform/util/clock.h"
#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/version.h"
#include "scene_registry.h"
#include "script_recorder.h"
#include "script_runner.h"
#include "soak_watch.h"
#include "start_up.h"

namespace {

// The options that start a run the way `o` started (replays of recordings and soak runs).
std::string ReplayOptions(const app::AppOptions& o) {
  return "--scene " + std::to_string(o.scene) + " --seed " + std::to_string(*o.seed) + " --clock " +
         o.clock + " --size " + std::to_string(o.size.width) + "x" + std::to_string(o.size.height);
}

// The command line that replays a soak run from a fresh data folder.
std::string ReplayCommand(const app::AppOptions& o) {
  return "hub --headless --fast --data-dir <a fresh folder> " + ReplayOptions(o);
}

// Scripts are short text files.
constexpr size_t kMaxScriptBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
  using namespace platform;
  auto options = app::ParseOptions({argv + 1, argv + argc});
  if (!options) {
    std::cerr << "hub: " << options.error() << "\nRun 'hub --help' for the options.\n";
    return 2;
  }
  if (options->help) {
    std::cout << app::Usage();
    return 0;
  }
  if (options->version) {
    std::cout << "hub " << Version() << "\n";
    return 0;
  }

  std::optional<std::vector<app::ScriptCommand>> script;
  if (!options->script.empty()) {
    auto bytes = files::ReadBytes(options->script, kMaxScriptBytes);
    if (!bytes) {
      std::cerr << "hub: cannot read script " << options->script << ": it " << bytes.error()
                << "\n";
      return 2;
    }
    auto parsed =
        app::ScriptRunner::Parse(std::string(bytes->begin(), bytes->end()), options->script);
    if (!parsed) {
      std::cerr << parsed.error() << "\n";
      return 2;
    }
    script = std::move(*parsed);
  }

  if (options->monkey) script = app::MonkeyScript(*options->monkey, options->frames, options->size);
  if (!options->record.empty()) {
    // A recording replays the same way only from the same seed and start time.
    if (!options->seed) options->seed = std::random_device{}();
    if (options->clock.empty()) options->clock = Clock::UtcNow().ToIsoString();
  }

  if (auto prepared = app::PrepareRun(*options); !prepared) {
    std::cerr << "hub: " << prepared.error() << "\n";
    if (!options->headless) ShowStartFailure(prepared.error());
    return 2;
  }

  int code = 0;
  {
    Engine engine;
    app::ConfigureEngine(engine, *options);
    // The script injects input before the input system reads it, so it comes first.
    const std::string scriptName = options->monkey ? "monkey" : options->script;
    app::ScriptRunner* runner =
        script ? &engine.AddSystem<app::ScriptRunner>(std::move(*script), scriptName) : nullptr;
    app::SoakWatch* soak = options->monkey ? &engine.AddSystem<app::SoakWatch>(
                                                 *runner, files::DataDir() / "soak-failure.txt",
                                                 ReplayCommand(*options))
                                           : nullptr;
    engine.Get<InputSystem>();
    if (!options->record.empty() &&
        !engine.AddSystem<app::ScriptRecorder>(options->record, ReplayOptions(*options)).ok()) {
      std::cerr << "hub: cannot write the recording " << options->record << "\n";
      return 2;
    }
    engine.Get<EventSystem>();
    DisplayOptions display;
    display.mode = options->headless ? DisplayMode::None : DisplayMode::Window;
    display.size = options->size;
    display.fitScreen = !options->sizeChosen;
    display.software = options->software;
    if (!engine.Get<Graphics>().Open(display)) {
      std::cerr << "hub: no window could be opened; run with --headless\n";
      return 1;
    }
    // Tests of the features around the games play the mission games' stand-ins.
    app::RegisterScenes(engine.scenes(),
                        options->standIns ? app::MissionGames::StandIns : app::MissionGames::Real);
    if (!engine.scenes().IsRegistered(options->scene)) {
      std::cerr << "hub: there is no scene " << options->scene << "\n";
      return 2;
    }
    engine.scenes().LoadNow(options->scene);
    code = engine.Run(options->frames, options->fast, [&] {
      if (!options->screenshot.empty() && !ScreenCapture::CaptureToFile(options->screenshot))
        return 1;
      return (runner && runner->failed()) || (soak && soak->failed()) ? 1 : 0;
    });
  }
  SDL_Quit();
  return code;
}
