#include "ads/ads_manager.h"

#include "ads/ads_app_key.h"
#include "platform/scene/time.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_sdk.h"
#include "platform/store/prefs.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace ads {

using namespace platform;

namespace {
constexpr const char* kNetwork = "MAX";
constexpr const char* kBannerUnit = "BannerAdUnitId";
constexpr int kDefaultAdsDelay = 30;

const char* Bool(bool b) { return b ? "True" : "False"; }

// Subscribes `fn` to `event` and returns how to undo it.
template <class E, class F>
std::function<void()> Subscribe(E& event, F fn) {
  // The undo function holds a reference to the event, so the event must still exist when it is
  // called; the id picks out just this handler.
  auto id = event.Add(std::move(fn));
  return [&event, id] { event.Remove(id); };
}

// Statics outlive a restart inside the same process, so they are put back to their start values
// here; -1 makes the next manager's Awake start the pacing clock afresh.
const bool registered = OnAppRestart([] {
  AdsManager::instance = nullptr;
  AdsManager::PrevAdTime = -1;
  AdsManager::RewardFunc = nullptr;
  AdsManager::CurRewardName = "";
});
}  // namespace

Ref<AdsManager> AdsManager::instance;
float AdsManager::PrevAdTime = -1;
RvRewardFunc AdsManager::RewardFunc;
std::string AdsManager::CurRewardName;

bool AdsManager::AdsDisabled() { return Prefs::GetInt("NoAds", 0) == 1; }
void AdsManager::SetAdsDisabled(bool disabled) { Prefs::SetInt("NoAds", disabled ? 1 : 0); }
int AdsManager::AdsDelay() { return Prefs::GetInt("AdsDelay", kDefaultAdsDelay); }
void AdsManager::SetAdsDelay(int seconds) { Prefs::SetInt("AdsDelay", seconds); }

AdMediation& AdsManager::ads() const { return Engine::Current().Get<AdMediation>(); }
AnalyticsService& AdsManager::analytics() const {
  return Engine::Current().Get<AnalyticsService>();
}
SocialSdk& AdsManager::social() const { return Engine::Current().Get<SocialSdk>(); }

void AdsManager::PauseGame() { Time::SetTimeScale(0); }
// Sets the scale to 1 whatever it was before the pause, so a second call, as after a reward and
// then the close, changes nothing more.
void AdsManager::ContinueGame() { Time::SetTimeScale(1); }

void AdsManager::Awake() {
  instance = this;
  // The first manager starts the clock, so the first paced ad waits a full AdsDelay after it;
  // later managers keep the running time, and a scene change does not restart the wait.
  if (PrevAdTime == -1) PrevAdTime = Time::time();
  if (LoadInterstitialOnCreate) RequestIntersectional();
}

void AdsManager::Start() {
  ads().ValidateIntegration();
  ads().Initialize(AdsAppKey());
  AdsInit();
  StartCoroutine(FetchGaData());
}

// The handlers capture this, so they have to be removed before the object goes, or the next ad
// event would call into a destroyed manager.
void AdsManager::OnDestroy() {
  for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void AdsManager::AdsInit() {
  log::Info("AdsInitialized");
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeRewardedAds();
}

void AdsManager::InitializeInterstitialAds() {
  auto& a = ads();
  unsubscribe_.push_back(Subscribe(a.onInterstitialReady,
                                   [this](const std::string& u) { OnInterstitialLoadedEvent(u); }));
  unsubscribe_.push_back(
      Subscribe(a.onInterstitialLoadFailed,
                [this](const std::string& u, AdError e) { OnInterstitialFailedEvent(u, e.code); }));
  unsubscribe_.push_back(Subscribe(
      a.onInterstitialShowFailed,
      [this](const std::string& u, AdError e) { InterstitialFailedToDisplayEvent(u, e.code); }));
  unsubscribe_.push_back(Subscribe(
      a.onInterstitialClicked, [this](const std::string& u) { OnInterstitialAdClickedEvent(u); }));
  unsubscribe_.push_back(Subscribe(
      a.onInterstitialOpened, [this](const std::string& u) { OnInterstitialAdDisplayedEvent(u); }));
  unsubscribe_.push_back(Subscribe(
      a.onInterstitialClosed, [this](const std::string& u) { OnInterstitialDismissedEvent(u); }));
  // Only the first load is started here; the later ones come from the handlers, after a close, a
  // failed show or a failed load.
  Invoke([this] { LoadInterstitial(); }, 1);
}

void AdsManager::InitializeRewardedAds() {
  auto& a = ads();
  unsubscribe_.push_back(Subscribe(
      a.onRewardedOpened, [this](const std::string& u) { OnRewardedAdDisplayedEvent(u); }));
  unsubscribe_.push_back(Subscribe(
      a.onRewardedRewarded, [this](const std::string& u) { OnRewardedAdReceivedRewardEvent(u); }));
  unsubscribe_.push_back(Subscribe(
      a.onRewardedClosed, [this](const std::string& u) { OnRewardedAdDismissedEvent(u); }));
  unsubscribe_.push_back(
      Subscribe(a.onRewardedLoaded, [this](const std::string& u) { OnRewardedAdLoadedEvent(u); }));
  unsubscribe_.push_back(Subscribe(a.onRewardedShowFailed, [this](const std::string& u, AdError e) {
    OnRewardedAdFailedToDisplayEvent(u, e.code);
  }));
  unsubscribe_.push_back(Subscribe(a.onRewardedClicked,
                                   [this](const std::string& u) { OnRewardedAdClickedEvent(u); }));
  unsubscribe_.push_back(Subscribe(a.onRewardedLoadFailed, [this](const std::string& u, AdError e) {
    OnRewardedAdFailedEvent(u, e.code);
  }));
  LoadRewardedAd();
}

void AdsManager::InitializeBannerAds() {
  log::Info("BannerAds Init");
  auto& a = ads();
  unsubscribe_.push_back(Subscribe(a.onBannerLoaded, [this] { OnBannerAdLoadedEvent(); }));
  unsubscribe_.push_back(
      Subscribe(a.onBannerLoadFailed, [this](AdError e) { OnBannerAdLoadFailedEvent(e.code); }));
  unsubscribe_.push_back(Subscribe(a.onBannerClicked, [this] { OnBannerAdClickedEvent(); }));
  StartCoroutine(ShowBanner());
}

void AdsManager::LoadInterstitial() {
  log::Info("Interstitial loading");
  ads().LoadInterstitial();
}

void AdsManager::LoadRewardedAd() { ads().LoadRewardedAd(); }

// Waits frame by frame until the remote config is there, then stores its AdsDelay where
// RequestIntersectional reads it. Until then the previously stored value, or 30, applies.
Routine AdsManager::FetchGaData() {
  while (!analytics().IsRemoteConfigReady()) co_await NextFrame();
  int delay = kDefaultAdsDelay;
  std::string text = analytics().GetRemoteConfigValue("AdsDelay", "30");
  // Text that is not a number gives the default of 30, whatever the failed parse left in delay.
  if (!ParseInt(text, delay)) delay = kDefaultAdsDelay;
  SetAdsDelay(delay);
}

Routine AdsManager::ShowBanner() {
  if (AdsDisabled()) co_return;
  co_await WaitSeconds(2);
  ads().LoadBanner();
  analytics().AdEvent(AdAction::Show, AdType::Banner, kNetwork, kBannerUnit);
}

void AdsManager::HideBanner() { ads().HideBanner(); }

// Shows an interstitial only if ads are enabled, the delay has passed and one is loaded. With the
// last ad at 100 and a delay of 30, a request at 120 gives since = 20 and is dropped, while one at
// 130 passes. A dropped request is not queued; the caller has to ask again.
void AdsManager::RequestIntersectional() {
  const float since = Time::time() - PrevAdTime;
  log::Info(std::string("RequestIntersectional ") + Bool(AdsDisabled()) + " " +
            FormatGeneral(since) + " " + std::to_string(AdsDelay()) + " " +
            Bool(ads().IsInterstitialReady()));
  if (AdsDisabled()) return;
  if (since < float(AdsDelay()) || !ads().IsInterstitialReady()) return;
  // Taken before the show, so a second request made before the ad opens is already held back by
  // the delay; the opened handler sets the time again.
  PrevAdTime = Time::time();
  ShowInterstitial();
  analytics().AdEvent(AdAction::Request, AdType::Interstitial, kNetwork,
                      AdMediation::kInterstitialUnit);
  social().LogAppEvent("interstitial_request");
}

void AdsManager::ShowInterstitial() {
  // Tested again because this method is public and can be called without RequestIntersectional, in
  // which case neither NoAds nor the delay applies.
  if (ads().IsInterstitialReady()) ads().ShowInterstitial();
}

bool AdsManager::IsRewardedAdLoaded() const { return ads().IsRewardedAdReady(); }

// When no video is ready the call returns without storing or running rewardFunc; a caller that
// needs to know beforehand can ask IsRewardedAdLoaded.
void AdsManager::ShowRewardedAd(RvRewardFunc rewardFunc, const std::string& rewardName) {
  if (!ads().IsRewardedAdReady()) return;
  // Name and function are stored before the show because the opened and rewarded handlers read
  // them; a new offer replaces the previous pair.
  CurRewardName = rewardName;
  RewardFunc = std::move(rewardFunc);
  ads().ShowRewardedAd();
  analytics().AdEvent(AdAction::Request, AdType::RewardedVideo, kNetwork,
                      AdMediation::kRewardedUnit);
  analytics().DesignEvent("RV_request " + rewardName);
  social().LogAppEvent("RV_request", {{"RV_request", rewardName}});
}

void AdsManager::ResetAdsTimer() { PrevAdTime = Time::time(); }

// --- interstitial handlers ---

void AdsManager::OnInterstitialLoadedEvent(const std::string& adUnit) {
  analytics().AdEvent(AdAction::Loaded, AdType::Interstitial, kNetwork, adUnit);
  social().LogAppEvent("interstitial_loaded");
}

void AdsManager::OnInterstitialFailedEvent(const std::string&, int code) {
  log::Info("Interstitial failed to load with error code: " + std::to_string(code));
  // Waits before retrying, so that a network with no ad to give is not asked in a tight loop; the
  // rewarded retry does the same with a delay of 1.
  Invoke([this] { LoadInterstitial(); }, 3);
}

void AdsManager::OnInterstitialAdDisplayedEvent(const std::string& adUnit) {
  // Also covers ads shown without the pacing check, so the next paced one counts from here.
  ResetAdsTimer();
  PauseGame();
  analytics().AdEvent(AdAction::Show, AdType::Interstitial, kNetwork, adUnit);
  social().LogAppEvent("interstitial_started");
}

void AdsManager::InterstitialFailedToDisplayEvent(const std::string& adUnit, int code) {
  log::Info("Interstitial failed to display with error code: " + std::to_string(code));
  LoadInterstitial();
  ContinueGame();
  analytics().AdEvent(AdAction::FailedShow, AdType::Interstitial, kNetwork, adUnit);
  social().LogAppEvent("interstitial_FailedToDisplay", {{"error", code}});
}

void AdsManager::OnInterstitialAdClickedEvent(const std::string& adUnit) {
  analytics().AdEvent(AdAction::Clicked, AdType::Interstitial, kNetwork, adUnit);
  social().LogAppEvent("interstitial_clicked");
}

void AdsManager::OnInterstitialDismissedEvent(const std::string&) {
  log::Info("Interstitial dismissed");
  LoadInterstitial();
  ContinueGame();
}

// --- rewarded video handlers ---

void AdsManager::OnRewardedAdLoadedEvent(const std::string& adUnit) {
  log::Info("Rewarded ad loaded");
  analytics().AdEvent(AdAction::Loaded, AdType::RewardedVideo, kNetwork, adUnit);
  social().LogAppEvent("Reward_loaded");
}

void AdsManager::OnRewardedAdFailedEvent(const std::string&, int code) {
  log::Info("Rewarded ad failed to load with error code: " + std::to_string(code));
  social().LogAppEvent("Reward_loadFailed", {{"error", code}});
  Invoke([this] { LoadRewardedAd(); }, 1);
}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string& adUnit) {
  PauseGame();
  analytics().AdEvent(AdAction::Show, AdType::RewardedVideo, kNetwork, adUnit);
  analytics().DesignEvent("RV_show " + CurRewardName);
  social().LogAppEvent("RV_show", {{"RV_show", CurRewardName}});
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnit, int code) {
  log::Info("Rewarded ad failed to display with error code: " + std::to_string(code));
  LoadRewardedAd();
  ContinueGame();
  analytics().AdEvent(AdAction::FailedShow, AdType::RewardedVideo, kNetwork, adUnit);
}

void AdsManager::OnRewardedAdClickedEvent(const std::string& adUnit) {
  analytics().AdEvent(AdAction::Clicked, AdType::RewardedVideo, kNetwork, adUnit);
  social().LogAppEvent("reward_clicked");
}

// Closing pays nothing: the reward function runs only in the rewarded handler, so a video closed
// early just resumes the game and loads the next.
void AdsManager::OnRewardedAdDismissedEvent(const std::string&) {
  LoadRewardedAd();
  ContinueGame();
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnit) {
  // Cleared before it runs, so an offer pays at most once even if the reward re-enters the gate.
  if (RvRewardFunc pay = std::exchange(RewardFunc, nullptr)) pay();
  // A watched video also restarts the pacing, so no paced interstitial follows it within AdsDelay.
  ResetAdsTimer();
  ContinueGame();
  analytics().AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, kNetwork, adUnit);
  analytics().DesignEvent("RV_watched " + CurRewardName);
  social().LogAppEvent("RV_watched", {{"RV_watched", CurRewardName}});
  // Cleared last, because the two events above still report the name.
  CurRewardName = "";
}

// --- banner handlers ---

void AdsManager::OnBannerAdLoadedEvent() {
  log::Info("Banner ad loaded");
  analytics().AdEvent(AdAction::Loaded, AdType::Banner, kNetwork, kBannerUnit);
  social().LogAppEvent("Banner_loaded");
}

void AdsManager::OnBannerAdLoadFailedEvent(int code) {
  log::Info("Banner ad failed to load with error code: " + std::to_string(code));
  social().LogAppEvent("Banner_loadFailed", {{"error", code}});
}

void AdsManager::OnBannerAdClickedEvent() {
  analytics().AdEvent(AdAction::Clicked, AdType::Banner, kNetwork, kBannerUnit);
  social().LogAppEvent("Banner_clicked");
}

}  // namespace ads
