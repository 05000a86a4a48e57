/*
 * Turns the banner's height into a fraction of the screen and writes the remaining rectangle into
 * every camera the graphics service lists, replacing whatever rect each one had.
 */
#include "core/session/play_area.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/canvas.h"

namespace core {

using namespace platform;

ScreenRect PlayArea::CameraRect(PixelSize screen) {
  float banner = AdOverlay::kBannerHeight * Canvas::ScaleFor(screen);
  // A zero height divides by 1, and a banner taller than the screen clamps to 1.
  float bottom = std::clamp(banner / float(std::max(screen.height, 1)), 0.0f, 1.0f);
  return {0, bottom, 1, 1 - bottom};
}

void PlayArea::Apply() {
  Graphics& graphics = Engine::Current().Get<Graphics>();
  ScreenRect rect = CameraRect(graphics.screenSize());
  for (Camera* camera : graphics.cameras()) camera->rect = rect;
}

}  // namespace core
