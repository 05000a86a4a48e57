#pragma once
// The stick game's backdrop: one of its pictures at random, stretched over the camera's view.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/picture.h"

namespace games::stick {

class BackgroundScaling : public platform::Behaviour {
 public:
  // Layout values: the object whose box collider gives the picture's size (it carries the
  // sprite), and the pictures to choose from.
  platform::Ref<platform::GameObject> background;
  std::vector<platform::PictureRef> backgrounds;

 protected:
  void Start() override;
};

}  // namespace games::stick
