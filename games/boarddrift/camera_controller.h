#pragma once
// Follows the board from 10 units in front of it, and keeps its view box (tagged "MainCamera",
// used by the road's in-view tests) to what the camera shows.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"

namespace games::boarddrift {

class CameraController : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> target;  // the followed object
  float offsetY = 1;
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::BoxCollider2D> viewBox;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace games::boarddrift
