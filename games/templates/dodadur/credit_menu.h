/*
 * Holds the credits screen's labels, its back button and the data the labels are filled from.
 */
#pragma once
// CreditMenu: who made the game.
#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/dodadur/menu_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class CreditMenu : public Menu {
 public:
  platform::Ref<platform::Text> _devText, _sfxText, _contactText;
  platform::Ref<platform::Button> _backButton;
  // Read only in Awake, so a later change does not reach the labels.
  MenuData _data;

  void SetEnable() override;
  void BackButtonPressed();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace games::dodadur
