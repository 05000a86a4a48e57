/*
 * Holds one process-wide flag that callers set and read, with a reset to false registered through
 * OnAppRestart.
 */
#include "platform/render/motion.h"

#include "platform/util/static_reset.h"

namespace platform::motion {
namespace {

bool reduced = false;
const bool staticsRegistered = OnAppRestart([] { reduced = false; });

}  // namespace

bool Reduced() { return reduced; }
void SetReduced(bool value) { reduced = value; }

}  // namespace platform::motion
