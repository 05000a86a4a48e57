// End to end: the ad gate's test scene, with short test ads.
#include "app/hub_runner.h"

namespace {
using AdsGateTest = test::HubTest;

// The scripts' waits depend on these: 1 s outlasts the load and 2.5 s the video.
constexpr const char* kShortAds =
    "HUB_ADS_VIDEO_SECONDS=2 HUB_ADS_INTERSTITIAL_SECONDS=1 HUB_ADS_LOAD_SECONDS=0.5";

// The second video is closed after 0.5 s of its 2 s; the 3 s wait then shows that no payment comes
// late.
TEST_F(AdsGateTest, RewardPaysOnlyForAVideoWatchedToItsEnd) {
  EXPECT_EQ(Hub("--headless --fast --scene 101 --script " + Script(R"(
wait 1
tap ShowRewardedAd
expect-active AdOverlay/AdScreen
expect-text RewardCount 0
wait 2.5
expect-text RewardCount 1
expect-text AdCountdown Reward earned!
tap AdClose
expect-inactive AdScreen
wait 1
tap ShowRewardedAd
expect-active AdScreen
wait 0.5
tap AdClose
expect-inactive AdScreen
wait 3
expect-text RewardCount 1
)"),
                kShortAds),
            0)
      << errors;
}

// The first request comes at about 5 s and is refused; 26 s more passes the 30 s delay. The last
// follows a shown ad, so the delay has begun again.
TEST_F(AdsGateTest, PacedInterstitialWaitsForTheDelay) {
  EXPECT_EQ(Hub("--headless --fast --scene 101 --script " + Script(R"(
wait 5
tap RequestIntersectional
expect-inactive AdScreen
wait 26
tap RequestIntersectional
expect-active AdScreen
expect-text AdTitle Interstitial
wait 1.5
tap AdClose
expect-inactive AdScreen
tap RequestIntersectional
expect-inactive AdScreen
)"),
                kShortAds),
            0)
      << errors;
}

}  // namespace
