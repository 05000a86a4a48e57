#pragma once
// The game's effects (a death, a star, a colour change) each show a copy of their template at a
// place for 2 seconds.
#include "platform/math/vec.h"
#include "platform/object/game_object.h"
#include "platform/object/template.h"

namespace games::daruzivozoz {

inline void ShowEffect(const platform::Template& effect, platform::Vec3 at) {
  if (effect) platform::Destroy(platform::Instantiate(effect, at, platform::Quat::Identity()), 2);
}

}  // namespace games::daruzivozoz
