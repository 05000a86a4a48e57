/*
 * Ties five buttons to their handlers and shows the two sound switches as icons. The flags
 * _musicState and _sfxState are first read from the stored settings; each icon is then drawn from
 * its flag, at start and after each press of its button. Menus are opened through the manager,
 * which may be null, while the sound manager is looked up by type at each press.
 */
#include "games/templates/daruzivozoz/main_menu.h"

#include "games/templates/daruzivozoz/sound_manager.h"
#include "games/templates/store_page.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/services/sharing.h"

using namespace platform;

namespace games::daruzivozoz {

void MainMenu::Awake() {
  Menu::Awake();
  // The pictures to repaint sit on the buttons' own objects; they are taken here so that Start can
  // already draw both icons.
  if (_musicButton) _musicButtonImage = _musicButton->gameObject().GetComponent<Image>();
  if (_sfxButton) _sfxButtonImage = _sfxButton->gameObject().GetComponent<Image>();
}

void MainMenu::Start() {
  OnButtonPressed(_creditButton, [this] { HandleCreditButtonPressed(); });
  OnButtonPressed(_rateButton, [this] { HandleRateButtonPressed(); });
  OnButtonPressed(_musicButton, [this] { HandleMusicButtonPressed(); });
  OnButtonPressed(_sfxButton, [this] { HandleSfxButtonPressed(); });
  OnButtonPressed(_settingsButton, [this] { HandleSettingsButtonPressed(); });
  SetButtonIconToggle();
}

void MainMenu::HandleCreditButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Credit);
}

void MainMenu::HandleRateButtonPressed() {
  Engine::Current().Get<Sharing>().OpenLink(templates::StorePageLink());
}

void MainMenu::HandleMusicButtonPressed() {
  // The icon is redrawn after this call, from whatever _musicState holds by then, so the order
  // matters. Without a sound manager it is simply drawn again.
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->ToggleMusic(_musicState);
  ToggleIconMusic();
}

void MainMenu::HandleSfxButtonPressed() {
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->ToggleFX(_sfxState);
  ToggleIconSFX();
}

void MainMenu::HandleSettingsButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Setting);
}

void MainMenu::SetButtonIconToggle() {
  _musicState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kMusicStateKey);
  _sfxState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kSfxStateKey);
  ToggleIconMusic();
  ToggleIconSFX();
}

void MainMenu::ToggleIconMusic() {
  // Both pictures must be set, or the image keeps the sprite it has.
  if (_musicButtonImage && _musicTrue && _musicFalse)
    _musicButtonImage->sprite = _musicState ? _musicTrue : _musicFalse;
}

void MainMenu::ToggleIconSFX() {
  if (_sfxButtonImage && _sfxTrue && _sfxFalse)
    _sfxButtonImage->sprite = _sfxState ? _sfxTrue : _sfxFalse;
}

}  // namespace games::daruzivozoz
