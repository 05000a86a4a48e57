#pragma once
// The app's version: one for every executable (hub, hub-desk, hub-sim, hub-relay), set once in
// the top CMakeLists.txt's project() and printed by their --version.
namespace platform {

// "MAJOR.MINOR.PATCH", e.g. "1.0.0".
const char* Version();

}  // namespace platform
