#pragma once
// The trivia game's stored counters (right and wrong answers ever, lifelines left) and their
// labels. A right answer scores a point in the session; a wrong one ends the attempt.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace games::trivia {

class GameScoreManager : public platform::Behaviour {
 public:
  // Lifelines of each kind on a first run.
  static constexpr int kFirstRunLifelines = 3;

  // Layout values.
  platform::Ref<platform::Text> rightCountText, wrongCountText, fiftyCountText,
      audiencePollCountText, skipCountText;

  // Run when it is created: a first run (no "right_answer" yet) stores 3 of each lifeline; then
  // every label shows its count.
  void LoadGameStats();
  // Scores a point and counts a right answer.
  void IncreaseRightCount();
  // Ends the attempt on the win or lose screen the score decides, and counts a wrong answer.
  void IncreaseWrongCount();

  // One lifeline used (callers check availability first).
  void DecreseFiftyCount();
  void DecresePollCount();
  void DecreseSkipCount();
  // `count` more lifelines.
  void IncreaseFiftyCount(int count);
  void IncreasePollCount(int count);
  void IncreaseSkipCount(int count);
  // Whether a lifeline is left.
  bool IsFiftyAvailable() const;
  bool IsPollAvailable() const;
  bool IsSkipAvailable() const;
  // One more of each lifeline.
  void AddDailyReward();
  // Three more of each lifeline (the watched rewarded video).
  void AddAdReward();

  // A stored counter; a negative stored value reads as 0 (with a warning), and is left alone.
  static int Count(const char* key);

 protected:
  void Awake() override;

 private:
  // Adds `delta` to the lifeline under `key` and shows the new count on `label`.
  static void ChangeLifeline(const char* key, int delta, platform::Text* label);
};

}  // namespace games::trivia
