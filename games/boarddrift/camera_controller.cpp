#include "games/boarddrift/camera_controller.h"

#include "platform/render/screen.h"

using namespace platform;

namespace games::boarddrift {

void CameraController::Start() { LateUpdate(); }

void CameraController::LateUpdate() {
  // The view box follows the window's shape (it may be resized at any time).
  if (camera && viewBox) {
    const float height = 2 * camera->orthographicSize;
    const Vec2 size{height * float(Screen::width()) / float(Screen::height()), height};
    if (viewBox->size() != size) viewBox->SetSize(size);
  }
  if (!target) return;
  const Vec3 p = target->position();
  transform().SetPosition({p.x, p.y + offsetY, p.z - 10});
}

}  // namespace games::boarddrift
