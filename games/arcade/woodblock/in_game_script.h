#pragma once
// Wood Block's score and the game's life: counts the shown score up and feeds the session in
// steps, keeps the best score, starts a fresh board or the saved one, and saves the game when
// the app is paused, loses the focus or is closed during play.
#include "games/arcade/woodblock/grid.h"
#include "games/arcade/woodblock/main_state.h"
#include "games/arcade/woodblock/next_viewer_control.h"
#include "games/arcade/woodblock/quad_center_color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"
#include "platform/util/event.h"

namespace games::woodblock {

class InGameScript : public platform::Behaviour {
 public:
  // Seconds before a count-up starts, and between its steps.
  static constexpr float kCountDelay = 0.2f, kCountStep = 0.08f;

  // Layout values.
  platform::Ref<platform::Text> scoreTxt, bestTxt;
  platform::Ref<Grid> grid;
  platform::Ref<NextViewerControl> nextViewers;
  platform::Ref<QuadCenterColor> background;  // coloured once its material is set

  int scoreInt = 0;  // the game's score
  int bestInt = 0;   // the best score, shown in bestTxt
  bool scoreRuning = false;
  MainState state = MainState::Play;

  // Adds `add` (>= 1) to the score and counts the shown score up to it, handing each step to
  // the session; a count-up still running gives way to the new one, which goes on from the
  // points the session already has.
  void UpScoreTxt(int add);
  // Hands the rest of a running count-up to the session at once (before the result).
  void FinishCountUp();
  // The score shown now (and already in the session).
  int shownScore() const { return shown_; }
  // Stores the board, the score and the waiting pieces (while the game is not over).
  void SaveGame();
  // Whether this game continues a saved one.
  bool restored() const { return restored_; }
  // Bound to the session's play tap: the session gets a restored game's score, and a board
  // with nothing to play ends at once.
  void OnPlay();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine CountUp();
  // Shows `value` in scoreTxt and lets the best score follow it.
  void Show(int value);
  // The saved game, if the stored text is one; a damaged one is reported and forgotten.
  bool RestoreGame();
  void NewGame();

  int shown_ = 0;
  platform::RoutineHandle countRoutine_;
  bool restored_ = false;
  platform::ListenerId pauseId_ = 0, focusId_ = 0, quitId_ = 0;
};

}  // namespace games::woodblock
