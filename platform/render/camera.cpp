#include "platform/render/camera.h"

#include "platform/object/game_object.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"

namespace platform {

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  const auto& all = Engine::Current().Get<Graphics>().cameras();
  for (Camera* c : all)
    if (c->CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

CameraProjection Camera::projection() const {
  PixelSize s = Engine::Current().Get<Graphics>().screenSize();
  CameraProjection p;
  p.position = transform().position();
  p.rotation = transform().rotation();
  p.orthographic = orthographic;
  p.orthographicSize = orthographicSize;
  p.fieldOfView = fieldOfView;
  p.nearClip = nearClipPlane;
  p.screenWidth = float(s.width);
  p.screenHeight = float(s.height);
  return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 s = WorldToScreenPoint(world);
  return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  return ScreenToWorldPoint({v.x * pixelWidth(), v.y * pixelHeight(), v.z});
}

int Camera::pixelWidth() const { return Engine::Current().Get<Graphics>().screenSize().width; }
int Camera::pixelHeight() const { return Engine::Current().Get<Graphics>().screenSize().height; }

void Camera::OnEnable() { Engine::Current().Get<Graphics>().Register(*this); }
void Camera::OnDisable() { Engine::Current().Get<Graphics>().Unregister(*this); }

}  // namespace platform
