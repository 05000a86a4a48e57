#pragma once
// The ad mediation service. No real ad network is reachable from this app, so this is a local
// network that behaves like a real one in test mode: loads complete after a delay, can fail with
// error codes at a configurable rate, full-screen ads are shown in the window (a clearly marked
// test ad with a countdown), and a rewarded video pays only when watched to its end.
// Events are raised on the main thread, at the start of a frame, like input.
#include <string>

#include "platform/object/ref.h"
#include "platform/scene/engine.h"
#include "platform/util/event.h"

namespace platform {

class AdOverlay;

struct AdError {
  int code = 0;
};

// Error codes the local network reports (the values real networks use for the same failures).
namespace AdErrorCode {
constexpr int NoFill = 204;
constexpr int NotReady = -24;
constexpr int DisplayFailed = -4205;
}  // namespace AdErrorCode

struct AdMediationSettings {
  float loadSeconds = 1.0f;          // real seconds from a load request to loaded or failed
  float fillRate = 1.0f;             // share of loads that succeed (0..1), spread evenly
  float showFailureRate = 0.0f;      // share of shows that fail (0..1), spread evenly
  float interstitialSeconds = 5.0f;  // countdown before an interstitial can be closed
  float videoSeconds = 15.0f;        // length of a rewarded video
  bool bannerFails = false;          // every banner load fails with NoFill
};

enum class FullScreenAd { None, Interstitial, RewardedVideo };

class AdMediation : public EngineSystem {
 public:
  // Ad-unit texts that come with the events.
  static constexpr const char* kInterstitialUnit = "InterstitialAdUnitId";
  static constexpr const char* kRewardedUnit = "RewardedAdUnitId";

  void SetSettings(const AdMediationSettings& s) { settings_ = s; }
  const AdMediationSettings& settings() const { return settings_; }

  // Whether Initialize puts the ads on screen (off for tests that drive the network alone).
  void SetShowOnScreen(bool on) { showOnScreen_ = on; }

  // Diagnostic of the integration; logs one line.
  void ValidateIntegration();
  // Starts the service with the app key (checked by the caller; never logged).
  void Initialize(const std::string& appKey);
  bool initialized() const { return initialized_; }

  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitial_.ready; }
  void ShowInterstitial();

  void LoadRewardedAd();
  bool IsRewardedAdReady() const { return rewarded_.ready; }
  void ShowRewardedAd();

  // Loads a banner of the standard size at the bottom of the screen; loading shows it.
  void LoadBanner();
  void HideBanner();
  bool bannerShown() const { return bannerShown_; }

  // --- the ad on screen (its buttons call these; so do tests) ---
  FullScreenAd showing() const { return showing_; }
  // Real seconds left before the ad on screen can be closed (interstitial) or pays (video).
  float secondsLeft() const { return secondsLeft_; }
  bool canClose() const;
  // Closes the ad on screen; a video closed before its end pays nothing.
  void Close();
  void ClickAd();
  void ClickBanner();
  // Lets the countdown of the ad on screen run out at once.
  void FinishCountdown() { secondsLeft_ = 0; }

  // Interstitial events.
  Event<std::string> onInterstitialReady, onInterstitialClicked, onInterstitialOpened,
      onInterstitialClosed;
  Event<std::string, AdError> onInterstitialLoadFailed, onInterstitialShowFailed;
  // Rewarded video events.
  Event<std::string> onRewardedOpened, onRewardedClosed, onRewardedLoaded, onRewardedRewarded,
      onRewardedClicked;
  Event<std::string, AdError> onRewardedShowFailed, onRewardedLoadFailed;
  // Banner events.
  Event<> onBannerLoaded, onBannerClicked;
  Event<AdError> onBannerLoadFailed;

  void PollInput() override;

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    float loadLeft = 0;
  };
  // Error diffusion so that a rate of 0.5 fails every other time, reproducibly.
  static bool Draw(float rate, float& carry);
  void StartLoad(Slot& slot);
  void Advance(float realSeconds);
  void FinishLoad(Slot& slot, Event<std::string>& loaded, Event<std::string, AdError>& failed,
                  const char* unit);

  AdMediationSettings settings_;
  bool initialized_ = false;
  bool showOnScreen_ = true;
  Ref<AdOverlay> overlay_;  // made once, at the first initialisation
  Slot interstitial_, rewarded_;
  float fillCarry_ = 0, showFailCarry_ = 0;
  bool bannerLoading_ = false, bannerShown_ = false;
  float bannerLeft_ = 0;
  FullScreenAd showing_ = FullScreenAd::None;
  float secondsLeft_ = 0;
  bool rewardPaid_ = false;
};

}  // namespace platform
