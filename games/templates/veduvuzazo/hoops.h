#pragma once
// The hoop templates of the four lists (easy, normal, hard, expert): narrower openings and hoops
// that glide up and down as the game goes on.
#include "games/templates/veduvuzazo/gameplay_data.h"
#include "platform/object/template.h"

namespace games::veduvuzazo::hoops {

// Drawing order of the world.
enum Order { kBack = 2, kBall = 5, kFront = 6 };

GameplayData Lists();
// The first hoop: the easiest there is.
platform::Template First();

}  // namespace games::veduvuzazo::hoops
