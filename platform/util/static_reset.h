#pragma once
// State that lives for the whole run of the app (static members) registers how to return to its
// first value, so that a test can "restart the app" inside one process.
#include <functional>

namespace platform {

// Registers a reset; returns true so it can initialise a static: `static bool r =
// OnAppRestart(...)`.
bool OnAppRestart(std::function<void()> reset);
// Runs every registered reset, in registration order.
void ResetAppStatics();

}  // namespace platform
