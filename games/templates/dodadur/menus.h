/*
 * Declares the menus and the text data they show. They derive from Menu, whose SetEnable and
 * SetDisable mark show and hide, while Awake and Start do the one-time setup. The public
 * references are filled from outside; the private ones are looked up on the menu's own object.
 * Menus don't hold each other: they name a MenuType and leave the change to a manager.
 */
#pragma once
// Doda Dur's menus on the template framework: main, score view, revive offer, game over, credits,
// settings and exit. Each connects its buttons when it starts; a button its own action makes
// non-interactable comes back only with its menu's next show.
#include <string>

#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/timer.h"
#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace DodaDur {

class ShareOnSocialMedia;

// The credit and privacy texts of the game.
struct MenuData {
  // The accessors return references into this object, so they are valid only as long as it lives.
  std::string _privacyPolicyLink, _devText, _sfxText, _contactText;
  const std::string& PrivacyPolicy() const { return _privacyPolicyLink; }
  const std::string& DevText() const { return _devText; }
  const std::string& SfxTxt() const { return _sfxText; }
  const std::string& ContactText() const { return _contactText; }
};

using ButtonRef = platform::Ref<platform::Button>;
using TextRef = platform::Ref<platform::Text>;

class MainMenu : public Menu {
 public:
  ButtonRef _creditButton, _rateButton, _settingsButton;
  platform::Ref<platform::GameObject> _tutorial;  // pulses while the menu shows

  void SetEnable() override;
  void SetDisable() override;
  void CreditButtonPressed();
  void RateButtonPressed();
  void SettingsButtonPressed();

 protected:
  void Start() override;
};

class GameplayMenu : public Menu {
 public:
  TextRef _scoreText;
  void SetEnable() override;
  void UpdateScore(int currentScore);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The id from the Add in Awake; OnDestroy needs it to remove the listener.
  platform::ListenerId listener_ = 0;
};

// The offer has three ways out: a watched video, skip, or the countdown's end. The last two lead
// to the game-over menu.
class ReviveMenu : public Menu {
 public:
  ButtonRef _continueButton, _skipButton;
  TextRef _timerText;
  platform::Ref<platform::Image> _timerFill;

  void SetEnable() override;
  void SetDisable() override;
  void StartTimer();
  void ContinueButtonPressed();
  void SkipButtonPressed();
  void GameOver();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Found on the same object in Awake; without it the offer has no time limit.
  platform::Ref<templates::Timer> _timer;
};

class GameoverMenu : public Menu {
 public:
  TextRef _scoreText, _bestScoreText;
  ButtonRef _restartButton, _homeButton, _shareButton;

  void SetEnable() override;
  void SetScoreDisplay(int lastScore, int bestScore);
  void RestartButton();
  void HomeButton();
  void HandleShareButtonPressed();

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Ref<ShareOnSocialMedia> _share;
};

class CreditMenu : public Menu {
 public:
  TextRef _devText, _sfxText, _contactText;
  ButtonRef _backButton;
  // Held by value, so CreditMenu and SettingsMenu each have their own texts.
  MenuData _data;

  void SetEnable() override;
  void BackButtonPressed();

 protected:
  void Awake() override;
  void Start() override;
};

class SettingsMenu : public Menu {
 public:
  ButtonRef _adsButton, _privacyButton, _backButton, _musicButton, _sfxButton;
  int _GDPRSceneIndex = 0;  // the ad-consent scene
  MenuData _data;
  platform::Ref<platform::Image> _sfxImage, _MusicImage;
  // One pair serves both switches: _iconTrue for on, _iconFalse for off.
  platform::PictureRef _iconTrue, _iconFalse;
  // Both count as on until Start reads the stored values.
  bool _sfxState = true, _musicState = true;

  void SetEnable() override;
  void SetButtonIconToggle();
  void ToggleIconMusic();
  void ToggleIconSFX();
  void MusicButtonPressed();
  void SfxButtonPressed();
  void PrivacyPolicyButtonPressed();
  void BackButtonPressed();
  void AdsButtonPressed();

 protected:
  void Start() override;
};

class ExitMenu : public Menu {
 public:
  ButtonRef _yesButton, _noButton;
  void SetEnable() override;
  void YesButtonPressed();
  void NoButtonPressed();

 protected:
  void Start() override;
};

}  // namespace DodaDur
