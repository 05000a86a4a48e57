/*
 * Ties a camera component to the screen. While enabled, a camera is registered with Graphics,
 * whose list is also what main() searches. Coordinate conversions work from the present transform,
 * settings and screen size instead of stored matrices, so a move or resize shows in the next call.
 * The free functions build ready-made camera objects and a backdrop that follows one.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace platform {

Camera* Camera::main() {
  // Asking for the main camera is allowed without an engine and then yields null.
  if (!Engine::Exists()) return nullptr;
  const auto& all = Engine::Current().Get<Graphics>().cameras();
  // With several tagged cameras, the first in the list wins.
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
  // Only x and y become fractions; z stays a distance in world units. For a view 500 pixels wide
  // starting at x = 500, screen x 750 gives 0.5.
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  ScreenRect r = pixelRect();
  return ScreenToWorldPoint({r.x + v.x * r.width, r.y + v.y * r.height, v.z});
}

ScreenRect Camera::pixelRect() const {
  PixelSize s = Engine::Current().Get<Graphics>().screenSize();
  float w = float(s.width), h = float(s.height);
  // At least one pixel each way, so an empty `rect` or screen cannot cause a division by zero in
  // the viewport conversion or aspect().
  return {rect.x * w, rect.y * h, std::max(rect.width * w, 1.0f), std::max(rect.height * h, 1.0f)};
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

void Camera::OnEnable() { Engine::Current().Get<Graphics>().Register(*this); }
void Camera::OnDisable() { Engine::Current().Get<Graphics>().Unregister(*this); }

namespace {

GameObject& MainCameraObject(const std::string& name, Vec3 position) {
  GameObject& o = GameObject::Create(name);
  // Tagged before the camera component is added, so main() can recognise the camera as soon as it
  // registers.
  o.SetTag("MainCamera");
  o.transform().SetPosition(position);
  return o;
}

}  // namespace

Camera& CreateMainCamera(const std::string& name, Vec3 position, float orthographicSize,
                         Color background) {
  auto& camera = MainCameraObject(name, position).AddComponent<Camera>();
  camera.orthographicSize = orthographicSize;
  camera.backgroundColor = background;
  return camera;
}

Camera& CreateMainCamera(const std::string& name, Vec3 position, Quat rotation, float fieldOfView,
                         Color background) {
  GameObject& o = MainCameraObject(name, position);
  o.transform().SetRotation(rotation);
  auto& camera = o.AddComponent<Camera>();
  // Cameras start orthographic, and fieldOfView has no effect until this is off.
  camera.orthographic = false;
  camera.fieldOfView = fieldOfView;
  camera.backgroundColor = background;
  return camera;
}

SpriteRenderer& AddBackdrop(Camera& camera, PictureRef picture, float distance, Vec2 size,
                            int order) {
  // As a child it moves and turns with the camera; local +z is the viewing direction, so
  // `distance` is straight ahead.
  GameObject& sky = GameObject::Create("Backdrop", &camera.gameObject());
  sky.transform().SetLocalPosition({0, 0, distance});
  return AddSprite(sky, std::move(picture), order, size);
}

}  // namespace platform
