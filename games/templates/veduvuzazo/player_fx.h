#pragma once
// PlayerFX: the ball's effects; 0 and 1 are the two streak effects.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::veduvuzazo {

class PlayerFX : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> _vfx;

  // Shows or hides effect `vfxIndex`.
  void SetActive(int vfxIndex, bool enable);
  bool IsActive(int vfxIndex) const;
};

}  // namespace games::veduvuzazo
