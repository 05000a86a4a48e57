/*
 * Plays an AdsManager against a simulated ad network and reads the outcome from the network's
 * state, the time scale, the logs and the two event lists. Services are configured before the
 * manager is created, because its loads and timers begin with its first frames. Time moves only
 * when a test runs frames: paced requests follow game time, while an open video runs on real time
 * because the ad sets the time scale to 0. Delay, reward function, reward name and last ad time
 * are static in AdsManager, so they do not belong to one instance. The last test checks the app
 * key's format without a manager.
 */
#include "ads/ads_manager.h"

#include "ads/ads_app_key.h"
#include "ads/analytics.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_sdk.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "support/engine_fixture.h"

using namespace platform;
using namespace ads;

namespace {

// An ad manager in an otherwise empty scene, with a network that loads in 0.1 s.
class AdsManagerTest : public test::EngineTest {
 protected:
  AdsManagerTest() {
    Prefs::UseMemoryStore();
    AppSettings settings;
    settings.Set(kAdsAppKeySetting, "0123abcde");
    AppSettings::SetCurrent(settings);
    AdMediationSettings s;
    s.loadSeconds = 0.1f;
    s.videoSeconds = 1.0f;
    s.interstitialSeconds = 1.0f;
    ads.SetSettings(s);
    analytics.SetRemoteConfig({"", 0.1f});
    analytics.Initialize();
    social.Init(nullptr, nullptr);
  }

  // The single frame has zero length, so the manager starts without using up any of the time a
  // test measures.
  AdsManager& MakeManager() {
    auto& m = GameObject::Create("AdsManager").AddComponent<AdsManager>();
    Frames(1, 0);  // Start
    return m;
  }
  // Advances game time (and real time) in 0.1 s frames.
  void Seconds(float s) { Frames(int(s * 10 + 0.5f), 0.1f); }

  // Events without a name, such as activate_app, fall back to an empty one and do not match.
  int SocialCount(const std::string& name) const {
    int n = 0;
    for (auto& e : social.events()) n += e.value("name", "") == name;
    return n;
  }
  bool HasDesign(const std::string& id) const {
    for (auto& e : analytics.events())
      if (e["event"] == "design" && e["id"] == id) return true;
    return false;
  }

  // These references are bound before the constructor body runs, which is why it can already
  // configure the services.
  AdMediation& ads = engine.Get<AdMediation>();
  AnalyticsService& analytics = engine.Get<AnalyticsService>();
  SocialSdk& social = engine.Get<SocialSdk>();
};

TEST_F(AdsManagerTest, PacingCountsGameTimeOnlyAndEqualIsEnough) {
  auto& m = MakeManager();
  Seconds(2);  // interstitial loaded after 1 s + 0.1 s
  ASSERT_TRUE(ads.IsInterstitialReady());
  Time::SetTimeScale(0);
  Seconds(60);  // paused time does not count
  Time::SetTimeScale(1);
  m.RequestIntersectional();
  EXPECT_EQ(ads.showing(), FullScreenAd::None);
  // Moving the last ad time back replaces a 30 s wait and hits the boundary exactly: an elapsed
  // time equal to the delay must be enough.
  AdsManager::PrevAdTime = Time::time() - 30;  // exactly AdsDelay ago
  m.RequestIntersectional();
  EXPECT_EQ(ads.showing(), FullScreenAd::Interstitial);
  // Only the request that opened an ad is recorded; the refused one before it left no event.
  EXPECT_EQ(SocialCount("interstitial_request"), 1);
  EXPECT_EQ(Time::timeScale(), 0);  // opened: paused
  ads.FinishCountdown();
  ads.Close();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AdsManagerTest, RewardPaidOnceAndFunctionCleared) {
  auto& m = MakeManager();
  Seconds(0.5f);
  int paid = 0;
  m.ShowRewardedAd([&] { ++paid; }, "Mini game win double tickets");
  EXPECT_EQ(ads.showing(), FullScreenAd::RewardedVideo);
  EXPECT_EQ(Time::timeScale(), 0);
  // 15 frames of 0.1 s make 1.5 s, past the end of the 1 s video.
  Frames(15, 0.1f);  // the video plays to its end in real time
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(AdsManager::RewardFunc);
  EXPECT_EQ(AdsManager::CurRewardName, "");
  EXPECT_TRUE(HasDesign("RV_watched Mini game win double tickets"));
  ads.Close();
  // Running on after the close shows that neither closing nor later frames pay a second time.
  Frames(15, 0.1f);
  EXPECT_EQ(paid, 1);
  // A reward just paid counts as a full-screen ad for pacing.
  EXPECT_LT(Time::time() - AdsManager::PrevAdTime, 3.0f);
}

TEST_F(AdsManagerTest, VideoClosedEarlyPaysNothingAndKeepsOffer) {
  auto& m = MakeManager();
  Seconds(0.5f);
  int paid = 0;
  m.ShowRewardedAd([&] { ++paid; }, "Get 2 spins");
  // 0.3 s of a 1 s video, so the reward is not yet earned.
  Frames(3, 0.1f);
  ads.Close();
  Seconds(2);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(AdsManager::RewardFunc);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(ads.IsRewardedAdReady());  // reloaded after closing
}

TEST_F(AdsManagerTest, NoVideoLeavesEverythingUnchanged) {
  auto& m = MakeManager();  // nothing loaded yet
  AdsManager::CurRewardName = "before";
  // Counted after the manager has started, so its own start events cannot disturb the comparison.
  size_t events = analytics.events().size() + social.events().size();
  m.ShowRewardedAd([] {}, "Lotto double tickets");
  EXPECT_EQ(AdsManager::CurRewardName, "before");
  EXPECT_FALSE(AdsManager::RewardFunc);
  EXPECT_EQ(analytics.events().size() + social.events().size(), events);
}

TEST_F(AdsManagerTest, RewardWithoutFunctionStillReportsWatched) {
  auto& m = MakeManager();
  Seconds(0.5f);
  m.ShowRewardedAd(nullptr, "");
  Frames(15, 0.1f);
  // The design id is "RV_watched", a space and the reward name, while the social event carries no
  // reward name.
  EXPECT_TRUE(HasDesign("RV_watched "));
  EXPECT_EQ(SocialCount("RV_watched"), 1);
}

TEST_F(AdsManagerTest, LoadFailuresRetryOnTheirClocks) {
  AdMediationSettings s = ads.settings();
  // With a fill rate of 0 every load fails. It must be in place before the manager makes its first
  // request.
  s.fillRate = 0;
  ads.SetSettings(s);
  log::Capture capture;
  MakeManager();
  // Rounds to 20 frames, 2.0 s in all: failures fall at 0.1 s and 1.2 s, and the next would come
  // at 2.3 s.
  Seconds(1.95f);  // rewarded fails at 0.1 s and retries every 1 s + 0.1 s load
  EXPECT_EQ(capture.Count("Rewarded ad failed to load with error code: 204"), 2);
  // At 10 s in total, failures have come at 1.1, 4.2 and 7.3 s; the fourth is due at 10.4 s.
  Seconds(8);  // interstitial: first load at 1 s, then every 3 s + 0.1 s
  EXPECT_EQ(capture.Count("Interstitial failed to load with error code: 204"), 3);
}

TEST_F(AdsManagerTest, NoAdsStopsBannerAndPacedInterstitials) {
  AdsManager::SetAdsDisabled(true);
  log::Capture capture;
  auto& m = MakeManager();
  // Long enough for the banner's 2 s start and a 30 s ad delay, so only the disabled flag can hold
  // both back.
  Seconds(40);
  EXPECT_FALSE(ads.bannerShown());
  m.RequestIntersectional();
  EXPECT_EQ(ads.showing(), FullScreenAd::None);
  EXPECT_EQ(capture.Count("RequestIntersectional True"), 1);
  m.ShowInterstitial();  // direct calls still work
  EXPECT_EQ(ads.showing(), FullScreenAd::Interstitial);
}

TEST_F(AdsManagerTest, BannerAfterTwoSeconds) {
  MakeManager();
  Seconds(1.9f);
  EXPECT_FALSE(ads.bannerShown());
  Seconds(0.5f);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(SocialCount("Banner_loaded"), 1);
}

TEST_F(AdsManagerTest, RemoteDelayParse) {
  struct Case {
    const char* json;
    int expected;
  };
  for (Case c :
       {Case{R"({"AdsDelay": "45"})", 45}, Case{R"({"AdsDelay": "abc"})", 30}, Case{R"({})", 30}}) {
    std::string path = ::testing::TempDir() + "remote.json";
    FILE* f = fopen(path.c_str(), "w");
    fputs(c.json, f);
    fclose(f);
    // A value that no case expects, so a result of 30 proves the fallback was applied and not left
    // over.
    AdsManager::SetAdsDelay(99);
    analytics.SetRemoteConfig({path, 0.1f});
    auto& m = MakeManager();
    Seconds(0.5f);
    EXPECT_EQ(AdsManager::AdsDelay(), c.expected) << c.json;
    // The old manager goes before the next case, so that only the new one applies the next
    // configuration.
    Destroy(m.gameObject());
    Frames(1);
  }
}

TEST_F(AdsManagerTest, RemoteConfigThatNeverArrivesKeepsStoredDelay) {
  AdsManager::SetAdsDelay(45);
  // A negative delay means the configuration never arrives. Unlike one that arrives without the
  // key, which gives 30, this leaves the stored 45 alone.
  analytics.SetRemoteConfig({"", -1});
  MakeManager();
  Seconds(5);
  EXPECT_EQ(AdsManager::AdsDelay(), 45);
}

TEST_F(AdsManagerTest, AnalyticsOnReloadOnlyActivatesAgain) {
  Frames(1);  // the fixture's initialisation completes
  social.ClearEvents();
  int inits = social.initCount();
  GameObject::Create("Analytics").AddComponent<Analytics>();
  EXPECT_EQ(social.initCount(), inits);
  ASSERT_EQ(social.events().size(), 1u);
  EXPECT_EQ(social.events()[0]["event"], "activate_app");
}

TEST_F(AdsManagerTest, SocialHideLastWriterWins) {
  social.ClearEvents();
  GameObject::Create("Analytics").AddComponent<Analytics>();
  auto& m = MakeManager();
  Seconds(0.5f);
  m.ShowRewardedAd(nullptr, "x");
  EXPECT_EQ(Time::timeScale(), 0);
  social.SimulateGameShown(false);
  social.SimulateGameShown(true);
  // The ad is still open here, yet the game being shown again writes 1 over the ad's pause.
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace

namespace {

TEST(AdsAppKey, AcceptsNineLowercaseHexOnlyAndNeverShowsTheValue) {
  struct Case {
    const char* value;
    bool ok;
  };
  for (Case c : {Case{"0123abcde", true}, Case{"0123ABCDE", false}, Case{"0123abcd", false},
                 Case{"0123abcdeg", false}, Case{"", false}}) {
    platform::AppSettings s;
    s.Set(kAdsAppKeySetting, c.value);
    auto check = CheckAdsAppKey(s);
    EXPECT_EQ(bool(check), c.ok) << c.value;
    // The empty value is skipped because a search for it succeeds in any message.
    if (!check && *c.value) {
      EXPECT_EQ(check.error().find(c.value), std::string::npos);
    }
  }
}

}  // namespace
