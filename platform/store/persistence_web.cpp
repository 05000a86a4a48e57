#include "platform/store/persistence.h"

#include <emscripten.h>

namespace platform::persistence {

// The page's copy runs as soon as this frame returns to the browser (platform/web/hub_pre.js).
void Committed() { EM_ASM(Module.hubPersistSoon()); }

}  // namespace platform::persistence
