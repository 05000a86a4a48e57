/*
 * Checks how a game scene starts, scores and carries its state over a reload. The fixture's layout
 * and the Prefs are set first, then LoadGame or PlayTo brings the scene up, and the tests read the
 * statics of GamesManager and the texts on screen. A new scene waits on the start screen with time
 * stopped until PlayGameFunc runs. Whether the score outlives a reload depends on the layout and
 * on how the scene was left.
 */
#include "core/session/games_manager.h"

#include "core/session/session_fixture.h"
#include "platform/audio/audio.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/util/log.h"

using namespace platform;
using namespace core;

namespace {

using GamesManagerTest = test::SessionTest;

TEST_F(GamesManagerTest, MissionChoiceFollowsStoredMissionAndStaysAtTheLast) {
  struct Case {
    int stored, mission, needed;
  };
  // The stored number counts finished missions, so the next one is stored + 1, held at the last: 2
  // gives mission 3, while 4 and 9 both give mission 4.
  for (Case c : {Case{0, 1, 10}, Case{2, 3, 50}, Case{4, 4, 80}, Case{9, 4, 80}}) {
    Prefs::SetInt("DodaDurMission", c.stored);
    LoadGame();
    EXPECT_EQ(GamesManager::instance->missionNumber, c.mission) << "stored " << c.stored;
    EXPECT_EQ(GamesManager::instance->neededScore, c.needed) << "stored " << c.stored;
  }
}

TEST_F(GamesManagerTest, FreshStartPausesBehindTheStartScreen) {
  Prefs::SetInt("DodaDurhighscore", 7);
  LoadGame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(GamesManager::GameStarted);
  EXPECT_TRUE(Active("StartUi"));
  EXPECT_EQ(TextOf("StartGameStars"), "5");
  EXPECT_EQ(TextOf("StartGameTask"), "Score 10 points!");
  EXPECT_EQ(TextOf("StartGameHighscore"), "Your Highscore 7 points");
  EXPECT_EQ(TextOf("StartGameRewardName"), "Mission 1 Reward");
  EXPECT_EQ(TextOf("StartGameReward"), "20");
  EXPECT_TRUE(Active("TopUiCloseBut"));
  EXPECT_FALSE(Active("TopUiPauseBut"));
  EXPECT_EQ(TextOf("TopUiTask"), "Score 10 points!");
  EXPECT_EQ(TextOf("TopUiPoints"), "0");
}

TEST_F(GamesManagerTest, StartScreenRewardCarriesBoosterAndLevelMultiplier) {
  // Both factors are set before the load, because the load fills in the reward label.
  MainManager::BoosterTime = 100;
  Prefs::SetFloat("CurMultiplier", 1.5f);
  LoadGame();
  EXPECT_EQ(TextOf("StartGameReward"), "60");  // 20 x 2 x 1.5
}

TEST_F(GamesManagerTest, PlayTapStartsTheGameAndScoresFillTheStrip) {
  LoadGame();
  int started = 0;
  // The handler can be added only now, as the load creates the instance, and must be there before
  // the tap that raises the event.
  GamesManager::instance->StartEvent.Add([&] { ++started; });
  InGameUi::instance->PlayGameFunc();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(GamesManager::GameStarted);
  EXPECT_FALSE(Active("StartUi"));
  EXPECT_FALSE(Active("TopUiCloseBut"));
  EXPECT_TRUE(Active("TopUiPauseBut"));
  GamesManager::instance->AddScore(3);
  EXPECT_EQ(TextOf("TopUiPoints"), "3");
  // The strip fills by score over needed score, 3 of 10.
  EXPECT_FLOAT_EQ(InGameUi::instance->TopUiSlider->fillAmount(), 0.3f);
}

TEST_F(GamesManagerTest, PlayButtonClicksOnce) {
  LoadGame();
  FindObject("PlayGameFunc")->GetComponent<Button>()->onClick.Invoke();
  Audio& audio = engine.Get<Audio>();
  int clicks = 0;
  // Counts the voices playing the click, with no frame in between. A second voice would mean that
  // both the button and the function behind it play the sound.
  for (const auto& v : audio.voices()) clicks += v.clip == audio.Clip("click");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(GamesManager::GameStarted);
}

TEST_F(GamesManagerTest, ContinuingReloadKeepsScoreOnlyWithSaveScoreAfterSceneReload) {
  for (bool save : {true, false}) {
    // Has to be set before PlayTo, so that the scene is built with this value.
    layout.SaveScoreAfterSceneReload = save;
    PlayTo(4);
    InGameUi::instance->LoadNextLevel();
    Frames(2);
    SCOPED_TRACE(save ? "saving" : "not saving");
    EXPECT_EQ(GamesManager::GameStarted, save);
    // With saving on, the run goes straight on with its 4 points and the level counter moves from
    // 0 to 1; with saving off, everything starts over behind the start screen.
    EXPECT_EQ(GamesManager::Score, save ? 4 : 0);
    EXPECT_EQ(GamesManager::CurLevel, save ? 1 : 0);
    EXPECT_EQ(Active("StartUi"), !save);
    EXPECT_EQ(Time::timeScale(), save ? 1 : 0);
    EXPECT_EQ(TextOf("TopUiPoints"), save ? "4" : "0");
  }
}

TEST_F(GamesManagerTest, LoadFromTheHubIsAFreshStartEvenWithSaveScore) {
  layout.SaveScoreAfterSceneReload = true;
  PlayTo(4);
  // Going through the hub ends the run, so the 4 points are dropped even though the layout allows
  // a reload to keep them.
  InGameUi::instance->BackToMenu();
  Frames(2);
  LoadGame();
  EXPECT_FALSE(GamesManager::GameStarted);
  EXPECT_EQ(GamesManager::Score, 0);
  EXPECT_TRUE(Active("StartUi"));
}

TEST_F(GamesManagerTest, LayoutErrorsNameTheSceneAndFieldAndBuildNothing) {
  EXPECT_TRUE(CheckSessionLayout("DodaDur", layout).empty());
  auto empty = CheckSessionLayout("WoodBlock", {.gameName = "WoodBlock"});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_NE(empty[0].find("Scene 'WoodBlock'"), std::string::npos);
  EXPECT_NE(empty[0].find("GamesManager.neededScores is empty"), std::string::npos);
  auto zero =
      CheckSessionLayout("BoardDrift", {.gameName = "BoardDrift", .neededScores = {10, 0, 30}});
  // The 10 and the 30 are accepted, so there is one error, and its index counts from 0.
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_NE(zero[0].find("GamesManager.neededScores[1] is 0"), std::string::npos);

  layout.neededScores = {10, 0};
  log::Capture capture;
  LoadGame();
  EXPECT_EQ(capture.Count("Scene 'DodaDur': GamesManager.neededScores[1] is 0"), 1);
  // The layout is checked before building: a bad one logs its error once and leaves neither a
  // manager nor the game's interface.
  EXPECT_FALSE(GamesManager::instance);
  EXPECT_FALSE(Active("InGameUi"));
}

}  // namespace
