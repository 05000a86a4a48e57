/*
 * Runs the settings menu's three buttons. Start connects each one to a handler that first switches
 * its own button off, so a second press cannot repeat the action, and SetEnable switches them all
 * on again. The ad choice goes furthest: it brings up the loading menu, stores a preference and
 * then loads the consent scene in a coroutine.
 */
#include "games/templates/daruzivozoz/settings_menu.h"

#include "games/templates/level_loader.h"
#include "games/templates/menu_helpers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/sharing.h"
#include "platform/store/prefs.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void SettingsMenu::Start() {
  OnButtonPressed(_policyButton, [this] { HandlePolicyButtonPressed(); });
  OnButtonPressed(_backButton, [this] { HandleBackButtonPressed(); });
  OnButtonPressed(_adsButton, [this] { HandleAdsButtonPressed(); });
}

void SettingsMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_backButton, true);
  SetInteractable(_adsButton, true);
  SetInteractable(_policyButton, true);
}

void SettingsMenu::HandlePolicyButtonPressed() {
  SetInteractable(_policyButton, false);
  Engine::Current().Get<Sharing>().OpenLink(_policyData.PrivacyPolicyURL());
}

void SettingsMenu::HandleBackButtonPressed() {
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

void SettingsMenu::HandleAdsButtonPressed() {
  SetInteractable(_adsButton, false);
  if (auto* m = manager()) m->SwitchMenu(MenuType::Loading);
  // Stored before the load starts, so the value is in place when the consent scene comes up.
  Prefs::SetInt(templates::kNpaKey, -1);
  StartCoroutine(LoadGDPRAsyncScene());
}

Routine SettingsMenu::LoadGDPRAsyncScene() {
  // The handle is polled once a frame, so the loading menu stays live meanwhile.
  auto load = Engine::Current().scenes().LoadSceneAsync(templates::kConsentScene);
  while (!load->isDone) co_await NextFrame();
}

}  // namespace games::daruzivozoz
