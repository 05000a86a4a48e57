/*
 * Requests the hub scene from Start, with no condition or wait.
 */
#include "core/init.h"

#include "platform/scene/engine.h"

namespace core {

void Init::Start() { platform::Engine::Current().scenes().LoadScene(kHubScene); }

}  // namespace core
