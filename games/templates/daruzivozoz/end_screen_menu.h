#pragma once
// EndScreenMenu: the last score and the best one ("HighScore", stored when beaten).
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/ui/text.h"

namespace games::daruzivozoz {

class EndScreenMenu : public Menu {
 public:
  static constexpr const char* kHighScoreKey = "HighScore";

  platform::Ref<platform::Text> _scoreText, _bestScoreText;

  void SetEnable() override;
  // The found game manager's score (0 without one).
  int GetLastScore() const;
  void SetLastScore();
  // Shows the best of the stored "HighScore" and the last score, storing the last when it wins.
  void SetBestScore();
};

}  // namespace games::daruzivozoz
