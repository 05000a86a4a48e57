/*
 * Runs the hub as the app does: the scenes are registered, scene 0 is loaded, and after a few
 * frames the hub stands as scene 1. The tests then find objects by name, tap them through onClick
 * and look at the result. Scenes 2 to 6 are the mission games, and those from 7 on fill the row of
 * further games. Extra scenes and features must be registered before StartApp(), because the hub
 * lays out its tiles while it is built.
 */
#include "core/hub_scenes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/games_ui.h"
#include "core/hub_features.h"
#include "core/main_manager.h"
#include "core/top_ui.h"
#include "games/placeholder/placeholder_game.h"
#include "platform/files/screen_capture.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace core;

namespace {

class HubSceneTest : public test::HubTest {
 protected:
  HubSceneTest() {
    RegisterHubScenes(engine.scenes());
    games::placeholder::RegisterMissionScenes(engine.scenes());
  }
  // Loads scene 0 and runs until the hub has had its first frame.
  void StartApp() {
    engine.scenes().LoadNow(0);
    Frames(3);
    // An ASSERT ends only this function, not the test that called it, and it requires the function
    // to return void.
    ASSERT_EQ(engine.scenes().activeIndex(), 1);
  }
  Text& TextOf(const std::string& name) {
    GameObject* go = FindObject(name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<Text>();
  }
};

TEST_F(HubSceneTest, FreshStartShowsAnEmptyWalletAndTheFiveMissionGames) {
  StartApp();
  EXPECT_EQ(TextOf("TicketsText").text(), "0");
  EXPECT_EQ(TextOf("MoneyText").text(), "$0");
  ASSERT_TRUE(GamesUI::instance);
  ASSERT_EQ(GamesUI::instance->GameBlanksText.size(), 5u);
  // Tile i belongs to scene i + 2 and is named after that scene, so the loop covers ChangeScene(2)
  // to ChangeScene(6).
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(TextOf("GameBlanksText[" + std::to_string(i) + "]").text(), "0/140");
    EXPECT_NE(FindObject("ChangeScene(" + std::to_string(i + 2) + ")"), nullptr);
  }
  EXPECT_EQ(MainManager::instance->miniGameIcons.size(), 5u);
  EXPECT_FALSE(FindObject("MoreGames"));  // no games from 7 on in this build
  EXPECT_FALSE(FindObject("Rules"));  // out of view and inactive
  EXPECT_TRUE(TopUI::instance->MoneyTextIcon && TopUI::instance->TicketsTextIcon);
}

TEST_F(HubSceneTest, TappingAMissionGameOpensItsSceneAndTheManagerSurvives) {
  StartApp();
  // The bare address is kept for comparison: the same manager must still be the instance after
  // each change of scene.
  MainManager* manager = MainManager::instance.get();
  FindObject("ChangeScene(3)")->GetComponent<Button>()->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(engine.scenes().activeIndex(), 3);
  EXPECT_EQ(MainManager::PrevScene, 1);
  EXPECT_EQ(MainManager::instance.get(), manager);
  // Back in the hub a second manager is built with it and goes away.
  manager->ChangeScene(1);
  Frames(2);
  EXPECT_EQ(MainManager::instance.get(), manager);
  // The instance pointer alone wouldn't show a leftover second manager, so the objects themselves
  // are counted.
  EXPECT_EQ(FindObjectsOfType<MainManager>(true).size(), 1u);
}

TEST_F(HubSceneTest, AFeatureInTheBuildBindsItsTileOverTheListsAndUnderTheLevelUpWindow) {
  bool opened = false;
  RegisterHubFeature("LottoButton", [&](GameObject& canvas, Button& tile) {
    GameObject::CreateUI("LottoUi", &canvas);
    tile.onClick.Add([&] { opened = true; });
  });
  // A scene from 7 on is needed for the hub to build the title that the order is checked against.
  engine.scenes().Register(7, "Game", [](Scene&) {});
  StartApp();
  // The feature is taken back once the tile is bound. Its callback holds a reference to the local
  // `opened`, so it must not stay registered for hubs built by later tests.
  RegisterHubFeature("LottoButton", nullptr);
  EXPECT_FALSE(FindObject("SpinWheelButton"));  // not in this build: no tile
  FindObject("LottoButton")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(opened);
  const auto& order = FindObject("HubCanvas")->children();
  auto at = [&](const std::string& name) {
    // Siblings are drawn in their order, so a higher index lies on top of a lower one.
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i]->name() == name) return int(i);
    return -1;
  };
  // The feature's window must cover the lists, while the level-up window must still cover the
  // feature.
  EXPECT_GT(at("LottoUi"), at("MoreGamesTitle"));
  EXPECT_LT(at("LottoUi"), at("LevelUpWindow"));
}

TEST_F(HubSceneTest, MoreGamesKeepReadableTilesAndScrollSidewaysWhenMany) {
  for (int count : {2, 11}) {
    SCOPED_TRACE(count);
    for (int i = 0; i < count; ++i)
      if (!engine.scenes().IsRegistered(7 + i))
        engine.scenes().Register(7 + i, "Game " + std::to_string(i), [](Scene&) {});
    StartApp();
    auto* scroll = FindObject("MoreGames")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    const float view = scroll->viewport->size().x;
    float tiles = 0;
    for (int i = 0; i < count; ++i) {
      GameObject* tile = FindObject("ChangeScene(" + std::to_string(7 + i) + ")");
      ASSERT_NE(tile, nullptr) << i;
      // The minimum width keeps tiles from being squeezed into the view: eleven of them take at
      // least 3300, and the row has to scroll instead.
      EXPECT_GE(tile->rectTransform()->size().x, 300);
      tiles += tile->rectTransform()->size().x;
    }
    // Comparing two truth values checks both directions: two tiles must fit into the view, and
    // eleven must not.
    EXPECT_EQ(tiles > view, count == 11) << "only a long row scrolls";
  }
}

// Writes the hub's picture when HUB_SCREENSHOT_DIR is set (for looking at the layout).
TEST_F(HubSceneTest, Screenshot) {
  const char* dir = std::getenv("HUB_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "set HUB_SCREENSHOT_DIR to write the hub's picture";
  // The mission progress and the booster time are set before the start, so the hub already shows
  // them in its first picture.
  Prefs::SetInt("DodaDurMission", 2);
  MainManager::BoosterTime = 125;
  StartApp();
  // The waits of 30 frames before the pictures give opening and sliding movements time to finish.
  Frames(30);
  EXPECT_TRUE(ScreenCapture::CaptureToFile(std::string(dir) + "/hub.png"));
  FindObject("ShowRules")->GetComponent<Button>()->onClick.Invoke();
  Frames(30);
  EXPECT_TRUE(ScreenCapture::CaptureToFile(std::string(dir) + "/hub_rules.png"));
  // A mission game's scene with the top bar slid in, as when a reward flies to it.
  FindObject("HideRules")->GetComponent<Button>()->onClick.Invoke();
  FindObject("ChangeScene(2)")->GetComponent<Button>()->onClick.Invoke();
  Frames(3);
  Time::SetTimeScale(1);  // the start screen pauses the scene; a win screen does not
  TopUI::instance->ShowUiInGame(nullptr);
  Frames(30);
  EXPECT_TRUE(ScreenCapture::CaptureToFile(std::string(dir) + "/game_top_bar.png"));
}

}  // namespace
