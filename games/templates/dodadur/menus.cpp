/*
 * Implements the game's menus on one pattern. Start connects the buttons, SetEnable runs the base
 * show and then refreshes the menu's own state, and the button handlers mostly ask the manager to
 * open, switch or close a menu. The game-over menu leaves through a scene reload instead, and the
 * revive menu can also end by its countdown or, after a video, through MenuScheduler. The helpers
 * at the top are shared by several menus.
 */
#include "games/templates/dodadur/menus.h"

#include "ads/ads_manager.h"
#include "games/templates/dodadur/score_manager.h"
#include "games/templates/dodadur/share_on_social_media.h"
#include "games/templates/dodadur/sound_controller.h"
#include "games/templates/level_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/native_popup.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace DodaDur {

namespace {

TweenRunner& Tweens() { return Engine::Current().Get<TweenRunner>(); }

// Button references may be unset, so an empty one is skipped.
void SetInteractable(const ButtonRef& button, bool on) {
  if (button) button->SetInteractable(on);
}

// An endless pulse to `scale` and back, 0.3 s each way.
void Pulse(GameObject& o, Vec3 scale) {
  // A loop count of -1 means no end, so a Pulse runs until StopPulse.
  Tweens().ScaleTo(o.transform(), scale, 0.3f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
}
// Kill comes before the reset, or the running tween would overwrite the scale. The reset is needed
// because the kill can come in mid-pulse, say at 1.03, and would leave the object at that size.
void StopPulse(GameObject& o) {
  Tweens().Kill(o);
  o.transform().SetLocalScale({1, 1, 1});
}

// The scene-wide search runs only when no object has the tag; a tagged object without a
// ScoreManager gives null.
ScoreManager* FoundScoreManager() {
  GameObject* controller = FindWithTag("GameController");
  return controller ? controller->GetComponent<ScoreManager>() : FindObjectOfType<ScoreManager>();
}

// Reloads the scene; once it has started, `then` runs on its new manager.
template <class Then>
void Reload(Behaviour& owner, Then then) {
  // The callback is captured by value, as the button handler has returned by the time it runs. The
  // manager is looked up only then, because the old one goes with the old scene.
  owner.StartCoroutine(templates::ReloadLevelAsync([then] {
    if (auto* manager = FindObjectOfType<MenuManager>()) then(*manager);
  }));
}

}  // namespace

// --- main ----------------------------------------------------------------------------------

void MainMenu::Start() {
  OnButtonPressed(_creditButton, [this] { CreditButtonPressed(); });
  OnButtonPressed(_rateButton, [this] { RateButtonPressed(); });
  OnButtonPressed(_settingsButton, [this] { SettingsButtonPressed(); });
}

void MainMenu::SetEnable() {
  Menu::SetEnable();
  if (_tutorial) Pulse(*_tutorial, {1.05f, 1.05f, 0});
}

void MainMenu::SetDisable() {
  Menu::SetDisable();
  if (_tutorial) StopPulse(*_tutorial);
}

void MainMenu::CreditButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Credit);
}
void MainMenu::RateButtonPressed() {
  Engine::Current().Get<NativePopup>().OpenUrl(NativePopup::StorePageLink());
}
void MainMenu::SettingsButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Setting);
}

// --- score view ----------------------------------------------------------------------------

void GameplayMenu::Awake() {
  Menu::Awake();
  listener_ = ScoreManager::OnScoreAdded.Add([this](int score) { UpdateScore(score); });
}

// Pairs with the Add in Awake: the static event would otherwise keep a lambda whose this is gone.
void GameplayMenu::OnDestroy() { ScoreManager::OnScoreAdded.Remove(listener_); }

void GameplayMenu::SetEnable() {
  Menu::SetEnable();
  GameObject* controller = FindWithTag("GameController");
  if (auto* score = controller ? controller->GetComponent<ScoreManager>() : nullptr)
    UpdateScore(score->Score());
}

void GameplayMenu::UpdateScore(int currentScore) {
  if (_scoreText) _scoreText->SetText(std::to_string(currentScore));
}

// --- revive --------------------------------------------------------------------------------

void ReviveMenu::Awake() {
  Menu::Awake();
  _timer = GetComponent<templates::Timer>();
}

void ReviveMenu::Start() {
  OnButtonPressed(_continueButton, [this] { ContinueButtonPressed(); });
  OnButtonPressed(_skipButton, [this] { SkipButtonPressed(); });
}

void ReviveMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_continueButton, true);
  StartTimer();
  if (_continueButton) Pulse(_continueButton->gameObject(), {1.1f, 1.1f, 0});
}

void ReviveMenu::SetDisable() {
  Menu::SetDisable();
  if (_continueButton) StopPulse(_continueButton->gameObject());
}

void ReviveMenu::StartTimer() {
  if (!_timer) return;
  // The timer drives the menu through three callbacks: the text to show, the fill amount and the
  // end, which leads to game over. They hold this, so the menu must outlive the countdown.
  _timer->PlayTimer(
      [this](const std::string& text) {
        if (_timerText) _timerText->SetText(text);
      },
      [this](float amount) {
        if (_timerFill) _timerFill->SetFillAmount(amount);
      },
      [this] { GameOver(); });
}

// Button and timer stop before the ad is asked for: a second tap can't ask again, and the
// countdown can't switch to game over during the video. The menu stays open until MenuScheduler
// hears the reward.
void ReviveMenu::ContinueButtonPressed() {
  SetInteractable(_continueButton, false);
  if (_timer) _timer->StopTimer();
  if (AdsManager::instance) AdsManager::instance->ShowRewardedAd(nullptr, "");
}

void ReviveMenu::SkipButtonPressed() {
  // Without the stop, the countdown's end would call GameOver and switch menus a second time.
  if (_timer) _timer->StopTimer();
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

void ReviveMenu::GameOver() {
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

// --- game over -----------------------------------------------------------------------------

void GameoverMenu::Awake() {
  Menu::Awake();
  _share = GetComponent<ShareOnSocialMedia>();
}

void GameoverMenu::Start() {
  OnButtonPressed(_restartButton, [this] { RestartButton(); });
  OnButtonPressed(_homeButton, [this] { HomeButton(); });
  OnButtonPressed(_shareButton, [this] { HandleShareButtonPressed(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_restartButton, true);
  if (auto* score = FoundScoreManager()) SetScoreDisplay(score->Score(), score->GetBestScore());
}

void GameoverMenu::SetScoreDisplay(int lastScore, int bestScore) {
  if (_scoreText) _scoreText->SetText("Last : " + std::to_string(lastScore));
  if (_bestScoreText) _bestScoreText->SetText("Best : " + std::to_string(bestScore));
}

// The callback works on the manager it is given and captures nothing, since this menu belongs to
// the scene being replaced.
void GameoverMenu::RestartButton() {
  Reload(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Gameplay); });
}

void GameoverMenu::HomeButton() {
  SetInteractable(_restartButton, false);
  Reload(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Main); });
}

void GameoverMenu::HandleShareButtonPressed() {
  if (_share) _share->HandleShare();
}

// --- credits -------------------------------------------------------------------------------

void CreditMenu::Awake() {
  Menu::Awake();
  // The texts are written once, here, so _data has to be filled before Awake; later changes don't
  // reach the screen.
  if (_devText) _devText->SetText(_data.DevText());
  if (_sfxText) _sfxText->SetText(_data.SfxTxt());
  if (_contactText) _contactText->SetText(_data.ContactText());
}

void CreditMenu::Start() {
  OnButtonPressed(_backButton, [this] { BackButtonPressed(); });
}

void CreditMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_backButton, true);
}

void CreditMenu::BackButtonPressed() {
  // Off until the next show, so that a second tap can't send another close to the manager.
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

// --- settings ------------------------------------------------------------------------------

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
  SetInteractable(_backButton, true);
}

// Reads both stored switches before drawing, so the icons match the saved choice and not the
// fields' defaults.
void SettingsMenu::SetButtonIconToggle() {
  _musicState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kMusicStateKey);
  _sfxState = templates::SoundPlayer::StoredOn(templates::SoundPlayer::kSfxStateKey);
  ToggleIconMusic();
  ToggleIconSFX();
}

void SettingsMenu::ToggleIconMusic() {
  // Both sprites are required though only one is used, so a toggle can't leave the image without a
  // picture.
  if (_MusicImage && _iconTrue && _iconFalse)
    _MusicImage->sprite = _musicState ? _iconTrue : _iconFalse;
}

void SettingsMenu::ToggleIconSFX() {
  if (_sfxImage && _iconTrue && _iconFalse) _sfxImage->sprite = _sfxState ? _iconTrue : _iconFalse;
}

void SettingsMenu::MusicButtonPressed() {
  // Without a SoundController in the scene the state doesn't change and the same icon is drawn
  // again.
  if (auto* sound = FindObjectOfType<SoundController>()) sound->ToggleMusic(_musicState);
  ToggleIconMusic();
}

void SettingsMenu::SfxButtonPressed() {
  if (auto* sound = FindObjectOfType<SoundController>()) sound->ToggleFX(_sfxState);
  ToggleIconSFX();
}

void SettingsMenu::PrivacyPolicyButtonPressed() {
  Engine::Current().Get<NativePopup>().OpenUrl(_data.PrivacyPolicy());
}

void SettingsMenu::BackButtonPressed() {
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

void SettingsMenu::AdsButtonPressed() {
  // Stored before the load, so the consent scene already finds the value when it starts.
  Prefs::SetInt(templates::kNpaKey, -1);
  Engine::Current().scenes().LoadScene(_GDPRSceneIndex);
}

// --- exit ----------------------------------------------------------------------------------

void ExitMenu::Start() {
  OnButtonPressed(_yesButton, [this] { YesButtonPressed(); });
  OnButtonPressed(_noButton, [this] { NoButtonPressed(); });
}

void ExitMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_noButton, true);
}

// Quits at once, as this menu is itself the question.
void ExitMenu::YesButtonPressed() { Engine::Current().Quit(); }

void ExitMenu::NoButtonPressed() {
  // One tap sends one close; SetEnable makes the button usable again.
  SetInteractable(_noButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

}  // namespace DodaDur
