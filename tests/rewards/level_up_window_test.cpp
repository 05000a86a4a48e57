/*
 * Drives the level-up window from a stored level, star count and multiplier, and checks what a
 * call of AddStarsForLevelUp leaves in Prefs and on the labels. Tests write the starting state
 * with Store first, because the call works from the stored values. The reward is the base amount
 * of the new level times the raised multiplier, doubled by a running booster or by a watched
 * video. The last test follows a reward from the window through the claim and the flight into the
 * ticket balance.
 */
#include "rewards/level_up_window.h"

#include "ads/ads_app_key.h"
#include "ads/ads_manager.h"
#include "core/hub_fixture.h"
#include "core/reward_anim_templates.h"
#include "core/top_bar_builder.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/store/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/util/log.h"
#include "rewards/level_up_window_builder.h"

using namespace platform;
using namespace rewards;

namespace {

// The hub's window with its top bar and ad manager, and a network playing 1 s videos.
class LevelUpWindowTest : public test::HubTest {
 protected:
  LevelUpWindowTest() {
    AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, test::kDevMoneyKey);
    settings.Set(ads::kAdsAppKeySetting, "0123abcde");
    AppSettings::SetCurrent(settings);
    AdMediationSettings s;
    // Short times keep the tests quick: at 60 frames a second the video is loaded after about 6
    // frames and watched after 60 more.
    s.loadSeconds = 0.1f;
    s.videoSeconds = 1;
    engine.Get<AdMediation>().SetSettings(s);
    auto& main = MakeManager();
    main.TicketsAnim = core::TicketsAnimTemplate("Test");
    main.MoneyAnim = core::MoneyAnimTemplate("Test");
    GameObject::Create("AdsManager").AddComponent<ads::AdsManager>();
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    core::BuildTopBar(canvas, core::TopBarPlacement::Hub);
    window = &BuildLevelUpWindow(canvas, true);
    Frames(1);
  }
  // Level and stars as stored before the call.
  void Store(int level, int stars, float mult) {
    Prefs::SetInt("CurLevel", level);
    Prefs::SetInt("Stars", stars);
    Prefs::SetFloat("CurMultiplier", mult);
  }
  std::string Label(const Ref<Text>& t) { return t->text(); }

  LevelUpWindow* window = nullptr;
};

// Level 1 ends at 30 stars, and 25 + 5 reaches that exactly, which is enough. The level, the star
// count and the multiplier are all stored by the same call.
TEST_F(LevelUpWindowTest, ReachingTheThresholdRaisesOneLevelAndOpensTheWindow) {
  Store(1, 25, 1);
  EXPECT_TRUE(window->AddStarsForLevelUp(5));
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 2);
  EXPECT_EQ(Prefs::GetInt("Stars"), 0);
  EXPECT_EQ(Prefs::GetFloat("CurMultiplier"), 1.0f + 0.1f);
  EXPECT_EQ(window->CurLevelUpReward, 22);  // 20 x 1.1
  EXPECT_EQ(Label(window->LevelUpReward), "22");
  EXPECT_EQ(Label(window->LevelUpText), "Congratulations! You reached level 2");
  EXPECT_EQ(Label(window->MultText), "1.1x");
  EXPECT_TRUE(window->LevelUpWindowGO->activeSelf());
  EXPECT_FALSE(window->BoosterLogo->activeSelf());
}

// 25 stars stay short of 30, so the sum is stored and the reward keeps the 1 it had before any
// level-up.
TEST_F(LevelUpWindowTest, BelowTheThresholdOnlyAddsStars) {
  Store(1, 20, 1);
  EXPECT_FALSE(window->AddStarsForLevelUp(5));
  EXPECT_EQ(Prefs::GetInt("Stars"), 25);
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 1);
  EXPECT_FALSE(window->LevelUpWindowGO->activeSelf());
  EXPECT_EQ(window->CurLevelUpReward, 1);
}

// 100 stars pass the threshold of 30 by 70, yet the level rises by one only and the rest is not
// carried over.
TEST_F(LevelUpWindowTest, StarsAboveTheThresholdAreDropped) {
  Store(1, 0, 1);
  EXPECT_TRUE(window->AddStarsForLevelUp(100));
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 2);
  EXPECT_EQ(Prefs::GetInt("Stars"), 0);
}

TEST_F(LevelUpWindowTest, FourthLevelUpWithBoosterPaysDoubleOfTheMultipliedReward) {
  // Added step by step because the multiplier is compared exactly; a literal 1.3f could differ in
  // its last bit.
  float mult = 1.0f + 0.1f + 0.1f + 0.1f;  // three level-ups, in single precision
  // 115 + 5 makes the 120 stars that end level 4. Level 5 has a base of 50, so 50 x 1.4 = 70, and
  // the booster makes it 140.
  Store(4, 115, mult);
  core::MainManager::BoosterTime = 30;
  EXPECT_TRUE(window->AddStarsForLevelUp(5));
  EXPECT_EQ(Prefs::GetFloat("CurMultiplier"), mult + 0.1f);
  EXPECT_EQ(Label(window->MultText), "1.4x");
  EXPECT_EQ(window->CurLevelUpReward, 140);  // 2 x 1.4 x 50
  EXPECT_TRUE(window->BoosterLogo->activeSelf());
}

TEST_F(LevelUpWindowTest, TopLevelNeverRisesAndDamagedLevelsAreClamped) {
  // At level 30 no star count raises the level, so stars simply add up: 500000 + 1000 = 501000.
  Store(30, 500000, 3.9f);
  EXPECT_FALSE(window->AddStarsForLevelUp(1000));
  EXPECT_EQ(Prefs::GetInt("Stars"), 501000);
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 30);

  log::Capture capture;
  Store(99, 0, 1);  // read as level 30
  EXPECT_FALSE(window->AddStarsForLevelUp(300000));
  EXPECT_TRUE(capture.Contains("CurLevel 99 is outside 1..30"));
  // With 0 taken as level 1, 25 + 5 reaches that level's threshold and the stored level is
  // repaired to 2.
  Store(0, 25, 1);  // read as level 1
  EXPECT_TRUE(window->AddStarsForLevelUp(5));
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 2);
}

// The argument is the level just reached, so the table starts at 2. It grows by ten up to level 5,
// then in wider steps.
TEST_F(LevelUpWindowTest, BaseRewardTable) {
  for (auto [level, reward] : {std::pair{2, 20},
                               {3, 30},
                               {4, 40},
                               {5, 50},
                               {9, 50},
                               {10, 100},
                               {19, 150},
                               {24, 200},
                               {29, 250},
                               {30, 300}})
    EXPECT_EQ(LevelUpWindow::BaseLevelUpReward(level), reward) << "level " << level;
}

TEST_F(LevelUpWindowTest, DoubledRewardIsPaidInTheHubAfterTheFlight) {
  Store(1, 25, 1);
  // Thirty frames are half a second, well over the 0.1 s load; asking for the video earlier would
  // find none ready.
  Frames(30);  // the video loads
  ASSERT_TRUE(window->AddStarsForLevelUp(5));
  window->ShowRvLevelUpDoubleTickets();
  Frames(90);  // watched to its end
  engine.Get<AdMediation>().Close();
  EXPECT_EQ(Label(window->LevelUpReward), "44");
  // The offer goes away once used, so the 22 can become 44 but not 88.
  EXPECT_FALSE(window->levelUpDoubleTickets->gameObject().activeSelf());

  window->ClaimLevelUpInMenu();
  EXPECT_FALSE(window->LevelUpWindowGO->activeSelf());
  // Two seconds after the claim the balance is still untouched, and one second later it is paid.
  // Code that needs the new balance cannot read it right after claiming.
  Frames(120);
  EXPECT_EQ(core::MainManager::Tickets(), 0);  // still flying
  Frames(60);
  EXPECT_EQ(core::MainManager::Tickets(), 44);
  EXPECT_EQ(FindObject("TicketsText")->GetComponent<Text>()->text(), "44");
}

}  // namespace
