/*
 * Declares a menu that copies its own credit data into the text fields at start and makes its back
 * button usable again whenever it is enabled.
 */
#pragma once
// CreditMenu: who made the game; back closes it.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "games/templates/daruzivozoz/menu_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::daruzivozoz {

class CreditMenu : public Menu {
 public:
  platform::Ref<platform::Button> _backButton;
  platform::Ref<platform::Text> _titleText, _devText, _contactText, _sfxText;
  CreditDataSO _data;

  void SetEnable() override;
  void HandleBackButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::daruzivozoz
