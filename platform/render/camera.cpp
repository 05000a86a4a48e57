#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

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
  ScreenRect r = pixelRect();
  CameraProjection p;
  p.position = transform().position();
  p.rotation = transform().rotation();
  p.orthographic = orthographic;
  p.orthographicSize = orthographicSize;
  p.fieldOfView = fieldOfView;
  p.nearClip = nearClipPlane;
  p.left = r.x;
  p.bottom = r.y;
  p.screenWidth = r.width;
  p.screenHeight = r.height;
  return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  ScreenRect r = pixelRect();
  Vec3 s = WorldToScreenPoint(world);
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  ScreenRect r = pixelRect();
  return ScreenToWorldPoint({r.x + v.x * r.width, r.y + v.y * r.height, v.z});
}

ScreenRect Camera::pixelRect() const {
  PixelSize s = Engine::Current().Get<Graphics>().screenSize();
  float w = float(s.width), h = float(s.height);
  return {rect.x * w, rect.y * h, std::max(rect.width * w, 1.0f), std::max(rect.height * h, 1.0f)};
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

void Camera::OnEnable() { Engine::Current().Get<Graphics>().Register(*this); }
void Camera::OnDisable() { Engine::Current().Get<Graphics>().Unregister(*this); }

}  // namespace platform
