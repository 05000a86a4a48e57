#pragma once
// Pictures made in code (the app ships no bought art). Every call with the same arguments
// returns the same shared picture. Shapes are white so images and sprites tint them; icons carry
// their own palette colours. Edges are anti-aliased.
#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/picture.h"

namespace platform::art {

// Filled disc, `diameter` pixels.
PictureRef Circle(int diameter = 128);
// Circle outline of `thickness` pixels.
PictureRef Ring(int diameter = 128, int thickness = 10);
// Rounded rectangle with corners of `radius` pixels, sliced so it stretches to any size.
PictureRef RoundedRect(int radius = 32);
// Outline of a rounded rectangle, sliced.
PictureRef RoundedOutline(int radius = 32, int thickness = 6);
// Blurred rounded rectangle for drop shadows, sliced; `blur` pixels of soft edge.
PictureRef SoftShadow(int radius = 32, int blur = 20);
// Regular polygon with `sides` corners (one at the top), inside a `size` square.
PictureRef Polygon(int sides, int size = 128);
// Star with `points` tips; the inner corners sit at `innerRatio` of the outer radius.
PictureRef StarShape(int points = 5, int size = 128, float innerRatio = 0.5f);
// Colour ramps, stretched over an image or sprite.
PictureRef VerticalGradient(Color top, Color bottom, int height = 256);
PictureRef HorizontalGradient(Color left, Color right, int width = 256);
// Soft round blob, bright in the centre, for particles and glows.
PictureRef Glow(int size = 64);

// A picture painted pixel by pixel for a game's own art: `shade` gets each pixel's centre in
// pixels from the bottom-left (y up) and returns its straight-alpha colour, when the pixels are
// first needed (so `shade` must own what it uses). Not cached: keep the result (a function-local
// static) when it is asked for often.
PictureRef Shaded(int width, int height, const std::string& name, Vec2 pivot,
                  const std::function<Color(Vec2)>& shade);
// Coverage of a pixel whose centre lies `distance` pixels outside a shape's edge (< 0 inside),
// with a one-pixel soft edge: 1 well inside, 0 well outside.
float Coverage(float distance);

// `top` painted over `base` where it covers `coverage` (0..1) of a pixel.
Color Blend(Color base, Color top, float coverage = 1);

// Icons in their own colours.
PictureRef TicketIcon();
PictureRef CoinIcon();
PictureRef StarIcon();
PictureRef HeartIcon();
PictureRef GemIcon();
// A round portrait for generated players: a head and shoulders in `skin` and `shirt` with `hair`
// on top, over a disc of `background`.
PictureRef Avatar(Color background, Color skin, Color hair, Color shirt);
// The same as a one-colour silhouette, for a player without a picture of their own.
PictureRef AvatarIcon();

}  // namespace platform::art
