#pragma once
// What the hub sets up before its first frame: the data folder and log file, the deployment
// settings (checked: a bad key stops the app with a message that never shows the key), the
// settings store, the clock and the random seed, and the outside services' options.
#include "app_options.h"
#include "platform/util/result.h"

namespace platform {
class Engine;
}

namespace app {

// Prepares everything that does not need the engine; a failure is the message to stop with.
platform::Result<> PrepareRun(const AppOptions& options);
// Applies the options that concern the engine's systems.
void ConfigureEngine(platform::Engine& engine, const AppOptions& options);

}  // namespace app
