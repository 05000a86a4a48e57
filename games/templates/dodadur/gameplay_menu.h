#pragma once
// GameplayMenu: the score during play; it follows every new score from its creation on.
#include "games/templates/dodadur/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class GameplayMenu : public Menu {
 public:
  platform::Ref<platform::Text> _scoreText;
  void SetEnable() override;
  void UpdateScore(int currentScore);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::ListenerId listener_ = 0;
};

}  // namespace games::dodadur
