#pragma once
// Pictures of Ball Jump that the shared art module has no shape for. White or grey, so sprites
// tint them; made once and shared.
#include "platform/render/picture.h"

namespace games::balljump::sprites {

// A wall segment: a rounded bar with its pivot at the bottom centre, so a segment placed at a
// height fills the wall from there up; a little gap at each end shows where segments meet.
platform::PictureRef WallSegment();
// The ball: a disc shaded from white (upper left) to grey, with a highlight.
platform::PictureRef Ball();
// One spike: a triangle standing on the bottom edge of its picture (pivot at the bottom).
platform::PictureRef Spike();

}  // namespace games::balljump::sprites
