#pragma once
// The game's pictures, drawn in code once and shared: the knife, the wheels of each look, the
// metal stud obstacle and the "+10" pop-up. Sizes are in pixels at 100 pixels per world unit.
#include "platform/math/color.h"
#include "platform/render/picture.h"

namespace games::dadivuzer::sprites {

// How a wheel's face is patterned.
enum class WheelPattern { Rings, Segments, Target };

// Pixels of the knife picture: 0.4 x 1.9 units, pointing up, pivot at its centre.
constexpr int kKnifeWidth = 40;
constexpr int kKnifeHeight = 190;

// An upright knife: steel blade, gold guard, red-brown handle.
platform::PictureRef Knife();
// A wheel of `diameter` pixels in two colours with a dark rim.
platform::PictureRef Wheel(WheelPattern pattern, platform::Color light, platform::Color dark,
                           int diameter);
// A round metal stud with a rivet highlight.
platform::PictureRef Stud(int diameter);
// The score pop-up "+10" in chunky outlined digits.
platform::PictureRef PlusTen();

}  // namespace games::dadivuzer::sprites
