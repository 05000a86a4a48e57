#pragma once
// The one wall clock of the app. Every read of "now" goes through here so tests and the app's
// --clock option can put the whole app at a chosen moment.
#include "platform/util/date_time.h"

namespace platform::Clock {

// The current moment in UTC (kind Utc).
DateTime UtcNow();
// The current moment on the local clock (the TZ environment; kind Local).
DateTime LocalNow();

// Freezes the clock at `utc` until the next Set, StartAt or UseSystem.
void Set(DateTime utc);
// Runs the clock from `utc` on, advancing with the real steady clock.
void StartAt(DateTime utc);
// Back to the system's wall clock (the default).
void UseSystem();

}  // namespace platform::Clock
