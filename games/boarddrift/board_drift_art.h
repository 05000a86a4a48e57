#pragma once
// Board Drift's pictures, painted in code: road pieces seen from above, the boards of the shop,
// the sling point, and small icons. Pictures are made once and shared.
#include "platform/math/color.h"
#include "platform/render/picture.h"

namespace games::boarddrift::sprites {

// Pixels per world unit of the road pictures.
constexpr float kPixelsPerUnit = 40;

// A straight stretch `width` x `length` units: asphalt, edge lines and a dashed centre line.
platform::PictureRef Straight(float width, float length, platform::Color asphalt);
// A quarter turn of centre-line radius `radius`, seen with its centre at the picture's
// bottom-right corner; the picture is (radius + width / 2) units square.
platform::PictureRef Turn(float width, float radius, platform::Color asphalt);
// A board seen from above, pointing up: its deck colour, stripe colour and pattern (0..2).
platform::PictureRef Board(platform::Color deck, platform::Color stripe, int pattern);
// The post that the rope ties to, and the ring that shows its reach.
platform::PictureRef SlingPost();
// Chevrons pointing up, for the level-up piece.
platform::PictureRef Chevrons(platform::Color color);
// Water under a bridge, `width` x `length` units, with soft ripples.
platform::PictureRef Water(float width, float length);
// A digit 0..9 in rounded segments, as painted on the road (white, for tinting).
platform::PictureRef Digit(int digit);
// A bridge deck with railings.
platform::PictureRef Bridge();
// The beams across a bridge and the posts that carry them (clear between them).
platform::PictureRef Girders();

}  // namespace games::boarddrift::sprites
