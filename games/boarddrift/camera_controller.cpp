#include "games/boarddrift/camera_controller.h"

#include "platform/render/screen.h"

using namespace platform;

namespace BoardDrift {

void CameraController::Start() {
  if (!camera || !viewBox) return;
  const float height = 2 * camera->orthographicSize;
  const float width = height * float(Screen::width()) / float(Screen::height());
  viewBox->SetSize({width, height});
  LateUpdate();
}

void CameraController::LateUpdate() {
  if (!target) return;
  const Vec3 p = target->position();
  transform().SetPosition({p.x, p.y + offsetY, p.z - 10});
}

}  // namespace BoardDrift
