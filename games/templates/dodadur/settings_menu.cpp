/*
 * Connects the settings buttons to the sound player, the sharing service and the scene loader, and
 * keeps the two switch icons in step with the stored sound states. Start loads both states from
 * storage and draws them; a later press hands the state to the scene's SoundController and then
 * redraws that icon.
 */
#include "games/templates/dodadur/settings_menu.h"

#include "games/templates/dodadur/sound_controller.h"
#include "games/templates/level_loader.h"
#include "games/templates/menu_helpers.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/sharing.h"
#include "platform/store/prefs.h"

using namespace platform;

namespace games::dodadur {

using templates::SetInteractable;

void SettingsMenu::Start() {
  OnButtonPressed(_musicButton, [this] { MusicButtonPressed(); });
  OnButtonPressed(_sfxButton, [this] { SfxButtonPressed(); });
  OnButtonPressed(_privacyButton, [this] { PrivacyPolicyButtonPressed(); });
  OnButtonPressed(_backButton, [this] { BackButtonPressed(); });
  OnButtonPressed(_adsButton, [this] { AdsButtonPressed(); });
  SetButtonIconToggle();
}

void SettingsMenu::SetEnable() {
  Menu::SetEnable();
  // Undoes the lock that BackButtonPressed sets, so the button works again each time the menu is
  // shown.
  SetInteractable(_backButton, true);
}

void SettingsMenu::SetButtonIconToggle() {
  _musicState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kMusicStateKey);
  _sfxState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kSfxStateKey);
  ToggleIconMusic();
  ToggleIconSFX();
}

void SettingsMenu::ToggleIconMusic() {
  // Without both icons the image keeps its current sprite.
  if (_MusicImage && _iconTrue && _iconFalse)
    _MusicImage->sprite = _musicState ? _iconTrue : _iconFalse;
}

void SettingsMenu::ToggleIconSFX() {
  if (_sfxImage && _iconTrue && _iconFalse) _sfxImage->sprite = _sfxState ? _iconTrue : _iconFalse;
}

void SettingsMenu::MusicButtonPressed() {
  // With no SoundController in the scene the state stays as it was, and the redraw below shows the
  // same icon.
  if (auto* sound = FindObjectOfType<SoundController>()) sound->ToggleMusic(_musicState);
  ToggleIconMusic();
}

void SettingsMenu::SfxButtonPressed() {
  if (auto* sound = FindObjectOfType<SoundController>()) sound->ToggleFX(_sfxState);
  ToggleIconSFX();
}

void SettingsMenu::PrivacyPolicyButtonPressed() {
  Engine::Current().Get<Sharing>().OpenLink(_data.PrivacyPolicy());
}

void SettingsMenu::BackButtonPressed() {
  // Locked before closing, so a second press while the menu is still hiding cannot close another
  // one.
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

void SettingsMenu::AdsButtonPressed() {
  Prefs::SetInt(templates::kNpaKey, -1);
  Engine::Current().scenes().LoadScene(_GDPRSceneIndex);
}

}  // namespace games::dodadur
