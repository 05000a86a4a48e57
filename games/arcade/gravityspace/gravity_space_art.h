#pragma once
// The game's pictures, drawn in code once and shared: the spaceman, a spiked block, the mine and
// the starry sky. Sizes are in pixels at 100 pixels per world unit.
#include "platform/render/picture.h"

namespace games::gravityspace::sprites {

// A spaceman standing upright: white suit, gold visor, grey backpack; pivot at his centre.
platform::PictureRef Spaceman();
// A steel block with a row of spikes along its top edge (turn it over for the ceiling).
platform::PictureRef SpikedBlock();
// A red mine with spikes all round and a blinking light.
platform::PictureRef Mine();
// Scattered stars of several sizes on a clear picture, laid over the sky's gradient.
platform::PictureRef StarField();

}  // namespace games::gravityspace::sprites
