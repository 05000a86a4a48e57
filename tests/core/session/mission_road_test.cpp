// The whole road of a mission, from the hub's game button to the next mission's start screen,
// through the buttons a player taps (the placeholder game stands in for Doda Dur).
#include "ads/ads_app_key.h"
#include "core/hub_fixture.h"
#include "core/hub_scenes.h"
#include "core/session/games_manager.h"
#include "games/placeholder/placeholder_game.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using namespace platform;
using namespace core;

namespace {

class MissionRoadTest : public test::HubTest {
 protected:
  MissionRoadTest() {
    AppSettings settings;
    settings.Set(MainManager::kMoneyKeySetting, test::kDevMoneyKey);
    settings.Set(ads::kAdsAppKeySetting, "0123abcde");
    AppSettings::SetCurrent(settings);
    RegisterHubScenes(engine.scenes());
    games::placeholder::RegisterMissionScenes(engine.scenes());
    engine.scenes().LoadNow(0);
    Frames(3);
  }
  void Tap(const std::string& path) {
    GameObject* o = FindObject(path);
    ASSERT_NE(o, nullptr) << "no active " << path;
    o->GetComponent<Button>()->onClick.Invoke();
  }
  std::string TextOf(const std::string& path) {
    GameObject* o = FindObject(path);
    return o ? o->GetComponent<Text>()->text() : "<no active " + path + ">";
  }
  // From the start screen: play, score `points` on the target, finish the attempt.
  void PlayMission(int points) {
    Tap("PlayGameFunc");
    for (int i = 0; i < points; ++i) Tap("Target");
    Frames(1);
    Tap("Finish");
    Frames(60);  // the reward counts up
  }
  void Seconds(float s) { Frames(int(s * 60)); }
};

TEST_F(MissionRoadTest, WinCollectAndLevelUpLeadToTheNextMission) {
  Tap("ChangeScene(2)");
  Frames(2);
  EXPECT_EQ(TextOf("StartGameTask"), "Score 3 points!");
  EXPECT_EQ(TextOf("StartGameHighscore"), "Your Highscore 0 points");
  EXPECT_EQ(TextOf("StartGameReward"), "20");

  PlayMission(3);
  EXPECT_EQ(TextOf("WinGameProgress"), "You scored 3/3 points");
  Tap("LoadNextMission");
  Seconds(1.5f);
  EXPECT_EQ(MainManager::Tickets(), 0);  // still flying
  Seconds(3);
  EXPECT_EQ(MainManager::Tickets(), 20);
  EXPECT_EQ(TextOf("StartGameTask"), "Score 5 points!");

  PlayMission(5);
  Tap("LoadNextMission");
  Seconds(4.5f);
  EXPECT_EQ(MainManager::Tickets(), 50);

  // Missions 1 to 3 add 5 + 10 + 15 stars: the third collect reaches level 2.
  PlayMission(8);
  Tap("LoadNextMission");
  Seconds(4.5f);
  EXPECT_EQ(MainManager::Tickets(), 90);
  EXPECT_EQ(TextOf("LevelUpText"), "Congratulations! You reached level 2");
  EXPECT_EQ(TextOf("LevelUpReward"), "22");
  Tap("ClaimLevelUp");
  Seconds(4.5f);
  EXPECT_EQ(MainManager::Tickets(), 112);
  EXPECT_EQ(TextOf("StartGameTask"), "Score 12 points!");
  EXPECT_EQ(TextOf("StartGameRewardName"), "Mission 4 Reward");
  EXPECT_EQ(TextOf("StartGameReward"), "55");  // 50 x 1.1
  EXPECT_EQ(GamesManager::Score, 0);

  Tap("TopUiCloseBut");
  Frames(3);
  EXPECT_EQ(TextOf("TicketsText"), "112");
  EXPECT_EQ(TextOf("GameBlanksText[0]"), "90/154");  // 140 x 1.1
}

TEST_F(MissionRoadTest, WatchingTheDoubleTicketsVideoDoublesThePayment) {
  Tap("ChangeScene(3)");
  Frames(2);
  Seconds(2);  // the video loads (real time goes on behind the start screen)
  PlayMission(3);
  Tap("winDoubleTickets");
  auto& ads = engine.Get<AdMediation>();
  ASSERT_EQ(ads.showing(), FullScreenAd::RewardedVideo);
  Seconds(ads.settings().videoSeconds + 0.5f);
  ads.Close();
  Frames(2);
  EXPECT_EQ(TextOf("WinGameReward"), "40");
  EXPECT_EQ(FindObject("winDoubleTickets"), nullptr);
  Tap("LoadNextMission");
  Seconds(4.5f);
  EXPECT_EQ(MainManager::Tickets(), 40);
}

TEST_F(MissionRoadTest, LosingKeepsTheMissionAndRetryShowsTheStartScreen) {
  Tap("ChangeScene(4)");
  Frames(2);
  PlayMission(1);
  EXPECT_EQ(TextOf("LoseGameProgress"), "You scored 1/3 points");
  Tap("ReloadLevel");
  Frames(2);
  EXPECT_EQ(TextOf("StartGameTask"), "Score 3 points!");
  EXPECT_EQ(TextOf("TopUiPoints"), "0");
  EXPECT_EQ(Prefs::GetInt("VeduvuZazohighscore"), 0);
}

}  // namespace
