#pragma once
// The states of a Wood Block game.

namespace games::woodblock {

enum class MainState {
  Play,  // waiting pieces shown; placing, clearing and drawing happen within one frame
  Drag,  // a piece is held
  Over,  // no waiting piece fits; the result follows
};

}  // namespace games::woodblock
