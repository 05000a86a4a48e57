/*
 * Runs the opening menu: its buttons lead to other menus or the store page, and its title sways
 * and pulses for as long as the menu is shown.
 */
#include "games/templates/veduvuzazo/main_menu.h"

#include "games/templates/store_page.h"
#include "platform/scene/engine.h"
#include "platform/services/sharing.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::veduvuzazo {

void MainMenu::Start() {
  OnButtonPressed(_creditButton, [this] { CreditButtonPressed(); });
  OnButtonPressed(_rateButton, [this] { RateButtonPressed(); });
  OnButtonPressed(_settingsButton, [this] { SettingsButtonPressed(); });
}

void MainMenu::SetEnable() {
  Menu::SetEnable();
  if (!_title) return;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  Transform& title = _title->transform();
  // The sway starts from this angle, so it swings between -10 and 7 degrees, 3 seconds each way.
  // Setting it on each show gives every show the same swing.
  title.SetLocalEulerAngles({0, 0, -10});
  // A loop count of -1 repeats without end, so these tweens stop only when SetDisable kills them.
  tweens.ScaleTo(title, Vec3{1.05f, 1.05f, 1.05f}, 0.3f)
      .SetEase(Ease::OutQuad)
      .SetLoops(-1, LoopType::Yoyo);
  tweens.LocalRotateTo(title, {0, 0, 7}, 3).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void MainMenu::SetDisable() {
  Menu::SetDisable();
  if (!_title) return;
  Engine::Current().Get<TweenRunner>().Kill(*_title);
  // The kill can come in mid-pulse. Without this reset the next show would pulse from whatever
  // scale was left, not from 1. The angle needs no reset here, as SetEnable sets it.
  _title->transform().SetLocalScale({1, 1, 1});
}

void MainMenu::CreditButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Credit);
}

void MainMenu::RateButtonPressed() {
  Engine::Current().Get<Sharing>().OpenLink(templates::StorePageLink());
}

void MainMenu::SettingsButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Setting);
}

}  // namespace games::veduvuzazo
