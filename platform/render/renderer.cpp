/*
 * Keeps the Graphics list of renderers in step with which of them are enabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/graphics.h"
#include "platform/scene/engine.h"

namespace platform {

void Renderer::OnEnable() { Engine::Current().Get<Graphics>().Register(*this); }
void Renderer::OnDisable() { Engine::Current().Get<Graphics>().Unregister(*this); }

}  // namespace platform
