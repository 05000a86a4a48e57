/*
 * Simulates an ad network with timers that Advance counts down each frame. A load request marks a
 * slot as loading; when its time runs out, FinishLoad settles it as ready or failed and raises the
 * matching event. A show uses up the ready slot and, unless it fails, puts the ad in showing_,
 * which blocks further shows until Close. Requests that do not fit the current state are dropped
 * without an event.
 */
#include "platform/services/ad_mediation.h"

#include <algorithm>

#include "platform/services/ad_overlay.h"
#include "platform/util/log.h"

namespace platform {

bool AdMediation::Draw(float rate, float& carry) {
  carry += std::clamp(rate, 0.0f, 1.0f);
  if (carry >= 1.0f - 1e-6f) {
    carry -= 1.0f;
    return true;
  }
  return false;
}

void AdMediation::ValidateIntegration() {
  log::Info("Ad mediation: local test network, integration OK");
}

void AdMediation::Initialize(const std::string& appKey) {
  if (appKey.empty()) {
    log::Warning("Ad mediation: no app key; ads stay off");
    return;
  }
  initialized_ = true;
  if (showOnScreen_ && !overlay_) overlay_ = AdOverlay::Create(*this);
}

void AdMediation::StartLoad(Slot& slot) {
  if (!initialized_ || slot.loading || slot.ready) return;
  slot.loading = true;
  slot.loadLeft = settings_.loadSeconds;
}

void AdMediation::LoadInterstitial() { StartLoad(interstitial_); }
void AdMediation::LoadRewardedAd() { StartLoad(rewarded_); }

void AdMediation::ShowInterstitial() {
  if (!interstitial_.ready || showing_ != FullScreenAd::None) return;
  // Cleared before any event, so a handler can request the next load at once; StartLoad ignores a
  // slot that is still ready. A failed show uses up the ad too.
  interstitial_.ready = false;
  if (Draw(settings_.showFailureRate, showFailCarry_)) {
    onInterstitialShowFailed.Invoke(kInterstitialUnit, {AdErrorCode::DisplayFailed});
    return;
  }
  showing_ = FullScreenAd::Interstitial;
  secondsLeft_ = settings_.interstitialSeconds;
  onInterstitialOpened.Invoke(kInterstitialUnit);
}

void AdMediation::ShowRewardedAd() {
  if (!rewarded_.ready || showing_ != FullScreenAd::None) return;
  rewarded_.ready = false;
  if (Draw(settings_.showFailureRate, showFailCarry_)) {
    onRewardedShowFailed.Invoke(kRewardedUnit, {AdErrorCode::DisplayFailed});
    return;
  }
  showing_ = FullScreenAd::RewardedVideo;
  secondsLeft_ = settings_.videoSeconds;
  rewardPaid_ = false;
  onRewardedOpened.Invoke(kRewardedUnit);
}

void AdMediation::LoadBanner() {
  if (!initialized_ || bannerLoading_ || bannerShown_) return;
  bannerLoading_ = true;
  bannerLeft_ = settings_.loadSeconds;
}

void AdMediation::HideBanner() {
  bannerShown_ = false;
  // Also cancels a load in progress, which then raises neither banner event.
  bannerLoading_ = false;
}

bool AdMediation::canClose() const {
  // A video may always be closed (early closing forfeits the reward); an interstitial after its
  // countdown.
  return showing_ == FullScreenAd::RewardedVideo ||
         (showing_ == FullScreenAd::Interstitial && secondsLeft_ <= 0);
}

void AdMediation::Close() {
  if (!canClose()) return;
  // Emptied before the event, so a handler may show another ad from inside it.
  FullScreenAd closing = std::exchange(showing_, FullScreenAd::None);
  if (closing == FullScreenAd::Interstitial)
    onInterstitialClosed.Invoke(kInterstitialUnit);
  else
    onRewardedClosed.Invoke(kRewardedUnit);
}

void AdMediation::ClickAd() {
  if (showing_ == FullScreenAd::Interstitial) onInterstitialClicked.Invoke(kInterstitialUnit);
  if (showing_ == FullScreenAd::RewardedVideo) onRewardedClicked.Invoke(kRewardedUnit);
}

void AdMediation::ClickBanner() {
  if (bannerShown_) onBannerClicked.Invoke();
}

void AdMediation::FinishLoad(Slot& slot, Event<std::string>& loaded,
                             Event<std::string, AdError>& failed, const char* unit) {
  // Cleared first so that a failure handler can retry straight away. Both slots share fillCarry_:
  // starting from 0 at a fill rate of 0.5, a failed interstitial is followed by a filled rewarded
  // ad.
  slot.loading = false;
  if (Draw(settings_.fillRate, fillCarry_)) {
    slot.ready = true;
    loaded.Invoke(unit);
  } else {
    failed.Invoke(unit, {AdErrorCode::NoFill});
  }
}

void AdMediation::Advance(float dt) {
  auto tick = [dt](float& left) { return (left -= dt) <= 0; };
  if (interstitial_.loading && tick(interstitial_.loadLeft))
    FinishLoad(interstitial_, onInterstitialReady, onInterstitialLoadFailed, kInterstitialUnit);
  if (rewarded_.loading && tick(rewarded_.loadLeft))
    FinishLoad(rewarded_, onRewardedLoaded, onRewardedLoadFailed, kRewardedUnit);
  if (bannerLoading_ && tick(bannerLeft_)) {
    bannerLoading_ = false;
    if (settings_.bannerFails) {
      onBannerLoadFailed.Invoke({AdErrorCode::NoFill});
    } else {
      bannerShown_ = true;
      onBannerLoaded.Invoke();
    }
  }
  if (showing_ != FullScreenAd::None && secondsLeft_ > 0)
    secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
  // A video pays once it has played to its end, while still on screen.
  if (showing_ == FullScreenAd::RewardedVideo && secondsLeft_ <= 0 && !rewardPaid_) {
    // Set before the event so the reward is raised once per show; ShowRewardedAd resets it.
    rewardPaid_ = true;
    onRewardedRewarded.Invoke(kRewardedUnit);
  }
}

// Real time: full-screen ads pause the game, and the ad must still count down.
void AdMediation::PollInput() { Advance(Engine::Current().time().unscaledDeltaTime); }

}  // namespace platform
