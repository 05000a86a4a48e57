#pragma once
// GroundLoop: the ground sprites take turns: when the player reaches the front one, the one
// furthest behind moves in front of it.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace games::veduvuzazo {

class GroundLoop : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> _player;
  std::vector<platform::Ref<platform::SpriteRenderer>> _renderers;

  float width() const { return groundWidth; }
  int lastIndex() const { return lastGroundIndex; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float groundWidth = 0;
  int lastGroundIndex = 0;
};

}  // namespace games::veduvuzazo
