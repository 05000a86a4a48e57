#pragma once
// The app's one door to advertising: starts the ad network, paces interstitials by AdsDelay,
// shows the banner, and is the gate through which every feature offers a rewarded video (the
// reward function runs only when the network reports the reward as earned). Every full-screen
// ad pauses the game and resumes it afterwards; each step is reported to analytics.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace platform {
class AdMediation;
class AnalyticsService;
class SocialSdk;
}  // namespace platform

namespace ads {

using RvRewardFunc = std::function<void()>;

class AdsManager : public platform::Behaviour {
 public:
  // Shared by every ad manager; survives scene changes.
  static platform::Ref<AdsManager> instance;
  static float PrevAdTime;  // game clock of the last full-screen ad; -1 before the first manager
  static RvRewardFunc RewardFunc;
  static std::string CurRewardName;

  // Set in the scene: ask for a paced interstitial as soon as the manager is created.
  bool LoadInterstitialOnCreate = false;

  // "NoAds" = 1 turns off paced interstitials and the banner.
  static bool AdsDisabled();
  static void SetAdsDisabled(bool disabled);
  // Minimum seconds between two full-screen ads ("AdsDelay", default 30).
  static int AdsDelay();
  static void SetAdsDelay(int seconds);

  // The paced interstitial, asked for by every result screen.
  void RequestIntersectional();
  // Shows an interstitial now if one is ready (no pacing).
  void ShowInterstitial();
  // Offers a rewarded video; `rewardFunc` (may be empty) runs once when the video pays.
  void ShowRewardedAd(RvRewardFunc rewardFunc, const std::string& rewardName);
  bool IsRewardedAdLoaded() const;
  static void ResetAdsTimer();
  void LoadRewardedAd();
  platform::Routine ShowBanner();
  void HideBanner();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AdsInit();
  void InitializeInterstitialAds();
  void InitializeBannerAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  platform::Routine FetchGaData();
  static void PauseGame();
  static void ContinueGame();

  // Interstitial handlers.
  void OnInterstitialLoadedEvent(const std::string& adUnit);
  void OnInterstitialFailedEvent(const std::string& adUnit, int code);
  void OnInterstitialAdDisplayedEvent(const std::string& adUnit);
  void InterstitialFailedToDisplayEvent(const std::string& adUnit, int code);
  void OnInterstitialAdClickedEvent(const std::string& adUnit);
  void OnInterstitialDismissedEvent(const std::string& adUnit);
  // Rewarded video handlers.
  void OnRewardedAdLoadedEvent(const std::string& adUnit);
  void OnRewardedAdFailedEvent(const std::string& adUnit, int code);
  void OnRewardedAdDisplayedEvent(const std::string& adUnit);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnit, int code);
  void OnRewardedAdClickedEvent(const std::string& adUnit);
  void OnRewardedAdDismissedEvent(const std::string& adUnit);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnit);
  // Banner handlers.
  void OnBannerAdLoadedEvent();
  void OnBannerAdLoadFailedEvent(int code);
  void OnBannerAdClickedEvent();

  platform::AdMediation& ads() const;
  platform::AnalyticsService& analytics() const;
  platform::SocialSdk& social() const;
  // Removes this manager's handlers from the network when it goes.
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace ads
