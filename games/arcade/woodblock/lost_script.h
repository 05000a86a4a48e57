#pragma once
// The end of a Wood Block game: the game-over panel, then the best score stored, the session's
// result by the needed score and the grey board.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::woodblock {

class Grid;
class InGameScript;

class LostScript : public platform::Behaviour {
 public:
  // Seconds from game over to the result: after play, and otherwise.
  static constexpr float kResultDelay = 1, kQuickResultDelay = 0.3f;
  // Real seconds from the result to the panel's pulse.
  static constexpr float kPanelDelay = 2.8f;

  // Layout values.
  platform::Ref<platform::GameObject> panel;  // "No more space", shown at game over
  platform::Ref<InGameScript> game;
  platform::Ref<Grid> grid;

  // Ends the game once: forgets the saved game ("continue" := 0), shows the panel and, after
  // kResultDelay (kQuickResultDelay when `afterPlay` is false), the win or lose screen.
  void GameOver(bool afterPlay);
  bool isOver() const { return over_; }

 private:
  platform::Routine ShowResult(float delay);
  bool over_ = false;
};

}  // namespace games::woodblock
