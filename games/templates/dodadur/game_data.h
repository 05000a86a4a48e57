#pragma once
// GameData: the platforms' materials, one picked at random for each platform.
#include <vector>

#include "platform/render/material.h"

namespace games::dodadur {

struct GameData {
  std::vector<platform::Material> _platMats;

  // A uniformly chosen material (a plain one when the list is empty).
  platform::Material GetRandomMaterial() const;
};

}  // namespace games::dodadur
