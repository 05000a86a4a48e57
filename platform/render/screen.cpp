/*
 * Both calls ask the current engine's Graphics afresh, so nothing here holds a stale size.
 */
#include "platform/render/screen.h"

#include "platform/render/graphics.h"

namespace platform::Screen {

int width() { return Engine::Current().Get<Graphics>().screenSize().width; }
int height() { return Engine::Current().Get<Graphics>().screenSize().height; }

}  // namespace platform::Screen
