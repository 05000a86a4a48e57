#pragma once
// The background colours of the road: a random one of the list, blended in over 0.5 s at each
// level-up.
#include <vector>

#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"

namespace games::boarddrift {

class ColorsManager : public platform::Behaviour {
 public:
  static platform::Ref<ColorsManager> instance;

  std::vector<platform::Color> colors;
  platform::Ref<platform::Camera> camera;

  platform::Color GetRandomColor() const;
  // Blends the camera's background to a random colour over 0.5 s.
  void ChangeCameraColor();

  static constexpr float kBlendSeconds = 0.5f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine Blend(platform::Color to);
};

}  // namespace games::boarddrift
