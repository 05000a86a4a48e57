#pragma once
// A camera draws the world renderers of its culling mask onto its rectangle of the screen (the
// whole screen unless `rect` says otherwise), in order of `depth` (lower first). It looks along its
// transform's forward (+z) axis; a 2D scene puts the camera at z = -10 looking at z = 0. Screen
// points are pixels from the bottom-left.
#include <cstdint>
#include <string>

#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/render/camera_projection.h"
#include "platform/render/palette.h"
#include "platform/render/picture.h"
#include "platform/render/screen_rect.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the visible height, world units
  float fieldOfView = 60;      // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;  // nearer triangles are not drawn (perspective)
  float farClipPlane = 1000;
  Color backgroundColor = palette::Night;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;
  uint32_t cullingMask = 0xffffffffu;  // bit n: draws objects of layer n
  // The part of the screen the view fills, in fractions of the screen from the bottom-left. The
  // clear still fills the whole screen; the world is drawn only inside.
  ScreenRect rect{0, 0, 1, 1};

  // The camera tagged "MainCamera", else the first enabled one; nullptr when there is none.
  static Camera* main();

  // The mapping for the current screen size.
  CameraProjection projection() const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return projection().WorldToScreen(world); }
  // `screen.z` is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return projection().ScreenToWorld(screen); }
  Ray ScreenPointToRay(Vec2 screen) const { return projection().ScreenPointToRay(screen); }
  // Viewport points run 0..1 across the camera's rectangle.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // `rect` in pixels of the current screen.
  ScreenRect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SpriteRenderer;

// Creates the scene's main camera: an object `name` tagged "MainCamera" at `position`, with an
// orthographic view `orthographicSize` units high (half) cleared to `background`.
Camera& CreateMainCamera(const std::string& name, Vec3 position, float orthographicSize,
                         Color background);
// Creates the scene's main camera with a perspective view of `fieldOfView` degrees (vertical),
// turned by `rotation`.
Camera& CreateMainCamera(const std::string& name, Vec3 position, Quat rotation, float fieldOfView,
                         Color background);

// Hangs `picture` as a "Backdrop" child of `camera`, `distance` units ahead of it, `size` units
// across and drawn at `order`: a sky behind everything the camera sees.
SpriteRenderer& AddBackdrop(Camera& camera, PictureRef picture, float distance, Vec2 size,
                            int order);

}  // namespace platform
