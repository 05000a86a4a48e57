#pragma once
// The mapping between world points and screen pixels for one camera. The camera looks along its
// forward (+z) axis with +y up; screen points are pixels from the bottom-left, and their z is the
// distance in front of the camera along its forward axis.
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraProjection {
  Vec3 position;
  Quat rotation;
  bool orthographic = true;
  float orthographicSize = 5;  // half the visible height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClip = 0.3f;
  // The pixels the camera draws into: from (left, bottom), screenWidth by screenHeight.
  float left = 0, bottom = 0;
  float screenWidth = 540, screenHeight = 960;

  // World point to screen pixels (z: depth in front of the camera).
  Vec3 WorldToScreen(Vec3 world) const;
  // Screen pixels plus depth back to a world point.
  Vec3 ScreenToWorld(Vec3 screen) const;
  // The ray from the camera through a screen point.
  Ray ScreenPointToRay(Vec2 screen) const;
  // Screen pixels per world unit at `depth` in front of the camera.
  float PixelsPerUnit(float depth) const;
  // Point in the camera's own axes (x right, y up, z forward).
  Vec3 ToView(Vec3 world) const { return rotation.Inverse() * (world - position); }
  Vec3 forward() const { return rotation * Vec3::Forward(); }

 private:
  float Focal() const;  // pixels per unit of x / z for perspective
};

}  // namespace platform
