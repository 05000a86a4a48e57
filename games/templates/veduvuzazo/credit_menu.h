/*
 * Credit screen built on the shared Menu, holding references to its labels and button and its own
 * credit data.
 */
#pragma once
// CreditMenu: who made the game; back closes it.
#include "games/templates/veduvuzazo/menu_copy.h"
#include "games/templates/veduvuzazo/menu_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::veduvuzazo {

class CreditMenu : public Menu {
 public:
  platform::Ref<platform::Text> _titleText, _devText, _sfxText, _contactText;
  platform::Ref<platform::Button> _backButton;
  CreditDataSO _data;

  // MenuManager::OpenMenu calls this before the menu joins the stack.
  void SetEnable() override;
  void BackButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
