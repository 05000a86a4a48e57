#pragma once
// The game's pictures, drawn in code once and shared: the two fruits and their "dead" (cut)
// pictures, the pen and the border's tape. Sizes are in pixels at 100 pixels per
// world unit.
#include <string>

#include "platform/render/picture.h"

namespace games::applepen::sprites {

// A shiny red apple with a stem and a leaf.
platform::PictureRef Apple();
// A pineapple with a criss-cross skin and a green crown; taller than wide.
platform::PictureRef Pineapple();
// The pictures the fruits take when a pen pierces them, by their resource names
// ("dead_apple", "pinaaple_dead"); null for any other name.
platform::PictureRef Resource(const std::string& name);
// A pen pointing up: gold nib, blue barrel, white cap band. Pivot at its centre.
platform::PictureRef Pen();
// A tile of striped hazard tape, 0.64 x 0.32 units; tiles laid side by side make the border.
platform::PictureRef HazardTape();

}  // namespace games::applepen::sprites
