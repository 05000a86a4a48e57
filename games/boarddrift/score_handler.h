#pragma once
// The board's score of the run, the best score, the sum of every score ever set, and the stars
// collected (special points, the shop's currency). Every assignment of the score adds one point
// to the session, whatever the value, the reset to 0 at each run's start included.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::boarddrift {

// What Serialize returns and Deserialize restores.
struct ScoreHandlerData {
  int score = 0;
  bool highScoreScoredInThisSession = false;
};

class ScoreHandler : public platform::Behaviour {
 public:
  static constexpr const char* kHighScoreKey = "HIGHSCORE";
  static constexpr const char* kLifeTimeScoreKey = "LIFETIMESCORE";
  static constexpr const char* kSpecialPointsKey = "SPECIALPOINTS";

  // The scene's score keeper, set when it is created.
  static platform::Ref<ScoreHandler> instance;

  int score() const { return _score; }
  // Stores the score, adds it to the lifetime sum, adds one session point and, above the best
  // score, raises OnScoredHighscore once per run and stores the new best.
  void SetScore(int value);
  int secondaryScore = 0;  // reset with the run; no other use
  int lifeTimeScore() const;
  int highScore() const;
  int specialPoints() const;
  void SetSpecialPoints(int value);
  bool highscoreScoredInThisSession = false;
  // Raised with the score the first time in a run it passes the best score.
  platform::Event<int> OnScoredHighscore;

  // A fresh run: score 0 (through SetScore), flags and the second counter cleared.
  void reset();
  ScoreHandlerData Serialize() const { return {_score, highscoreScoredInThisSession}; }
  void Deserialize(const ScoreHandlerData& data);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int _score = 0;
};

}  // namespace games::boarddrift
