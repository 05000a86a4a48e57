#pragma once
// GameplayMenu: the score during play; each show follows the game's new scores once more, until
// the menu's object goes inactive.
#include <vector>

#include "games/templates/veduvuzazo/menu_copy.h"
#include "platform/ui/text.h"

namespace games::veduvuzazo {

class GameplayMenu : public Menu {
 public:
  platform::Ref<platform::Text> _scoreText;

  void SetEnable() override;
  void UpdateScore(int currentScore);

 protected:
  void OnDisable() override;

 private:
  std::vector<platform::ListenerId> listeners_;
};

}  // namespace games::veduvuzazo
