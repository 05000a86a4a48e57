#pragma once
// The game's pictures, drawn in code once and shared: the basketball, the two halves of a
// hoop's rim seen from a little above, the net and the spiked ball. Sizes are in pixels at 100
// pixels per world unit.
#include "platform/render/picture.h"

namespace games::hopdunk::sprites {

// Rim pictures are this wide and tall (pixels): 1.5 x 0.4 units.
constexpr int kRimWidth = 150;
constexpr int kRimHeight = 40;

// An orange basketball with black seams, lit from the upper left.
platform::PictureRef Ball();
// The far (upper) and near (lower) halves of the rim's ellipse.
platform::PictureRef RimBack();
platform::PictureRef RimFront();
// A white diamond-mesh net hanging below the rim, pivot at its top centre.
platform::PictureRef Net();
// A grey ball with spikes all round, in its own colours.
platform::PictureRef SpikeBall();

}  // namespace games::hopdunk::sprites
