#pragma once
// ScoreManager: one point for every landing on a platform's top, added to the session's score
// too; keeps the best score under "BestScore", which Veduvu Zazo shares.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::dodadur {

class ScoreManager : public platform::Behaviour {
 public:
  static constexpr const char* kBestScoreKey = "BestScore";
  // Raised with the new score after every point.
  static platform::Event<int> OnScoreAdded;

  int Score() const { return score_; }
  void AddScore(int scoreValue);
  // The stored best, or the score when it is higher (then stored as the new best).
  int GetBestScore();
  // This game's own best under kOwnBestKey, kept the same way; the game-over bar shows it, since
  // "BestScore" may hold a Veduvu Zazo score.
  int GetOwnBestScore();
  static constexpr const char* kOwnBestKey = "DodaDurBestScore";

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleOnCollideWithPlayer() { AddScore(1); }
  int score_ = 0;
  platform::ListenerId listener_ = 0;
};

}  // namespace games::dodadur
