/*
 * Builds small pieces of the hub by hand on the test engine and checks what they show or do after
 * a counted number of frames. State goes in through Prefs and the statics of MainManager before a
 * frame runs, and results are read from labels, the active scene or a panel's position. Time moves
 * forward through Frames, so a slide can be stopped and checked part-way.
 */
#include <gtest/gtest.h>

#include "core/anim_event.h"
#include "core/games_ui.h"
#include "core/init.h"
#include "core/main_canvas.h"
#include "core/main_manager.h"
#include "core/scroll_rect_extensions.h"
#include "platform/ui/scroll_rect.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace core;

namespace {

class HubScreensTest : public test::HubTest {
 protected:
  // The five labels are attached before the caller's first frame, because GamesUI writes them
  // during that frame.
  GamesUI& List() {
    auto& go = GameObject::CreateUI("GamesUI");
    auto& list = go.AddComponent<GamesUI>();
    for (int i = 0; i < 5; ++i)
      list.GameBlanksText.push_back(
          GameObject::CreateUI("GameBlanksText[" + std::to_string(i) + "]", &go)
              .AddComponent<Text>());
    return list;
  }
};

struct Progress {
  int dodaDurMissions;
  float booster;
  float multiplier;
  const char* label;
};

class GameProgressTest : public HubScreensTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(GameProgressTest, FirstFrameShowsTodaysTicketsOfTheDaysTotal) {
  const auto& c = GetParam();
  Prefs::SetInt("DodaDurMission", c.dodaDurMissions);
  Prefs::SetFloat("CurMultiplier", c.multiplier);
  MainManager::BoosterTime = c.booster;
  GamesUI& list = List();
  Frames(1);
  EXPECT_EQ(list.GameBlanksText[0]->text(), c.label);
  std::string label = c.label;
  // The second game has no missions stored, so it shows 0 against the same total: "50/280" becomes
  // "0/280".
  EXPECT_EQ(list.GameBlanksText[1]->text(), "0" + label.substr(label.find('/')));
}

// Booster time and multiplier scale the day's total and leave the tickets earned so far alone: 140
// x 2 = 280 and 140 x 1.1 = 154. Nine stored missions count no further than the four that fill the
// day.
INSTANTIATE_TEST_SUITE_P(Days, GameProgressTest,
                         ::testing::Values(Progress{2, 0, 1, "50/140"},
                                           Progress{2, 600, 1, "50/280"},
                                           Progress{4, 0, 1.1f, "140/154"},
                                           Progress{9, 0, 1, "140/140"}));

TEST_F(HubScreensTest, GameButtonsRecordTheHubAndLoadTheGame) {
  for (int i = 1; i <= 2; ++i) engine.scenes().Register(i, "S" + std::to_string(i), [](Scene&) {});
  engine.scenes().LoadNow(1);
  GamesUI& list = List();
  EXPECT_EQ(GamesUI::instance.get(), &list);
  list.ChangeScene(2);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
  EXPECT_EQ(MainManager::PrevScene, 1);
}

TEST_F(HubScreensTest, InitLoadsTheHubOnItsFirstFrame) {
  engine.scenes().Register(1, "Hub", [](Scene&) {});
  GameObject::Create("Init").AddComponent<Init>();
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
}

TEST_F(HubScreensTest, RulesPanelsSlideInAndOut) {
  auto& root = GameObject::CreateUI("MainCanvas");
  auto& canvas = root.AddComponent<MainCanvas>();
  auto& panel = GameObject::CreateUI("Rules", &root);
  canvas.Rules = panel.rectTransform();
  panel.rectTransform()->anchoredPosition = {0, -1500};
  panel.SetActive(false);

  canvas.ShowRules();
  EXPECT_TRUE(panel.activeSelf());
  Frames(15, 1.0f / 60);  // 0.25 s
  EXPECT_NEAR(panel.rectTransform()->anchoredPosition.y, 0, 1e-3f);
  canvas.HideRules();
  // 8 frames are about 0.13 s, still inside the slide out. The panel has to stay active until it
  // has left, or it would vanish instead of sliding.
  Frames(8, 1.0f / 60);
  EXPECT_TRUE(panel.activeSelf());
  Frames(8, 1.0f / 60);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_NEAR(panel.rectTransform()->anchoredPosition.y, -1500, 1e-3f);
  // Showing again during a hide wins over it.
  canvas.ShowRules();
  Frames(5, 1.0f / 60);
  canvas.HideRules();
  Frames(5, 1.0f / 60);
  // The 20 frames that follow last longer than the 16 in which a hide finished above, so a hide
  // still running would have deactivated the panel by the check.
  canvas.ShowRules();
  Frames(20, 1.0f / 60);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_NEAR(panel.rectTransform()->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(HubScreensTest, SnapPositionBringsARowToTheViewportTop) {
  auto& view = GameObject::CreateUI("Board");
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& viewport = GameObject::CreateUI("Viewport", &view);
  viewport.rectTransform()->anchoredPosition = {0, 40};
  scroll.viewport = viewport.rectTransform();
  auto& row = GameObject::CreateUI("Row", &viewport);
  row.rectTransform()->anchoredPosition = {10, -300};
  Vec2 snap =
      ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scroll, *row.rectTransform());
  // The snap is the negated sum of the viewport's and the row's y, -(40 - 300) = 260. The row's x
  // of 10 is ignored, so the board never shifts sideways here.
  EXPECT_EQ(snap.x, 0);
  EXPECT_FLOAT_EQ(snap.y, 260);
}

TEST_F(HubScreensTest, AnimEventRaisesItsEvent) {
  auto& e = GameObject::Create("Anim").AddComponent<AnimEvent>();
  int raised = 0;
  e.Event.Add([&] { ++raised; });
  e.CallEvent();
  EXPECT_EQ(raised, 1);
}

}  // namespace
