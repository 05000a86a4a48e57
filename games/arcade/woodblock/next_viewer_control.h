#pragma once
// The three waiting pieces: draws a new set when all are used, by the level row of the score,
// and tells when none of those left fits on the board.
#include <array>

#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/next_viewer.h"
#include "games/arcade/woodblock/pattem_table_obj.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::woodblock {

class InGameScript;
class LostScript;

class NextViewerControl : public platform::Behaviour {
 public:
  // Draws of a set before giving up: a board on which no drawn set can fit would otherwise
  // draw for ever.
  static constexpr int kMaxDraws = 200;

  // Layout values.
  std::array<platform::Ref<NextViewer>, 3> listView;
  platform::Ref<Grid> grid;
  platform::Ref<InGameScript> game;
  platform::Ref<LostScript> lost;
  const PattemTableObj* table = nullptr;

  // Draws three pieces by the level row of `score`, each with a random quarter turn, again
  // while none fits or all three are O2. False when kMaxDraws sets were refused (the viewers
  // are then empty).
  bool GetNewPattems(int score);
  // After a placement: a new set when all viewers are empty, else the game-over test. Ends
  // the game when either finds nothing to play.
  void UpdatePattems();
  // Whether none of the pieces still waiting fits anywhere.
  bool IsGameOver() const;
  // Ends the game when IsGameOver.
  void CheckGameOver();
  // Whether every viewer is empty.
  bool AllEmpty() const;
  // Colour index of a piece of `type`.
  static int ColorOf(Types type, int colorCount);

 private:
  bool SetAcceptable() const;
  void EndGame();
};

}  // namespace games::woodblock
