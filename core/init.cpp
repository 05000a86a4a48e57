/*
 * Leaves the start-up scene by loading the hub on Start.
 */
#include "core/init.h"

#include "platform/scene/engine.h"

void Init::Start() { platform::Engine::Current().scenes().LoadScene(kHubScene); }
