#pragma once
// The Calculator game: a problem from the authored lists with a three-second timer bar; the
// player taps the answer button that stands for the result. A right answer scores a point and
// brings the next problem with a full timer; a wrong answer or a timer that runs out ends the
// attempt on the win or lose screen that the score decides. The first eight problems come from
// the easier list, the rest from the harder one.
#include <vector>

#include "games/arcade/calculator/math_problems.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::calculator {

class CalculatorGame : public platform::Behaviour {
 public:
  // Seconds to answer one problem.
  static constexpr float kProblemSeconds = 3;
  // Right answers served from problems1 before problems2 takes over.
  static constexpr int kEasyProblems = 8;

  // Layout values: the two lists (each needs at least one problem), the timer bar (its fill
  // is the time left) and the label that shows the problem.
  std::vector<MathProblems> problems1;
  std::vector<MathProblems> problems2;
  platform::Ref<platform::Image> Slider;
  platform::Ref<platform::Text> ProblemText;

  // Shows the next problem and runs its timer; at zero the attempt ends. Started by Start and
  // by each right answer; not to be started by hand while another one runs.
  platform::Routine ShowMathProblem();
  // Bound to the answer buttons, each with the number it stands for. Ignored outside play
  // (behind the start screen, after the result).
  void Answer(int answer);

  // State, read by tests: right answers + 1, and the index of the shown problem in its list
  // (-1 before the first).
  int solvedProblems() const { return SolvedProblems; }
  int curProblemInd() const { return CurProblemInd; }

 protected:
  void Start() override;

 private:
  const std::vector<MathProblems>& CurrentList() const;
  // Win screen when the score reached the needed score, else the lose screen.
  static void EndGame();

  int CurAnswer = 0;
  platform::RoutineHandle MathProblemRoutine;
  int SolvedProblems = 1;
  int CurProblemInd = -1;
};

}  // namespace games::calculator
