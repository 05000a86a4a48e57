#include "platform/store/persistence.h"

#include <emscripten.h>

namespace platform::persistence {

// Marks the folder; the frame loop has the page copy it when this frame ends
// (platform/web/hub_pre.js).
void Committed() { EM_ASM(Module.hubCommitted = true); }

}  // namespace platform::persistence
