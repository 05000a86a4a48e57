/*
 * Builds the top bar on a bare canvas and checks its labels, its booster badge and its slide in
 * and out. Bar() runs one frame before it returns, so a test that wants certain amounts on the
 * labels must store them first. The slide test then steps frames of 1/12 s and compares each
 * position with the easing curve.
 */
#include "core/top_ui.h"

#include <gtest/gtest.h>

#include "core/main_manager.h"
#include "core/top_bar_builder.h"
#include "platform/scene/time.h"
#include "platform/tween/easing.h"
#include "platform/ui/canvas.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace core;

namespace {

class TopUITest : public test::HubTest {
 protected:
  // Frames whose slide steps (3 x 1/12) are exact in single precision, so t lands on 1.
  static constexpr float kDt = 1.0f / 12;
  TopUI& Bar(TopBarPlacement placement) {
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    TopUI& top = BuildTopBar(canvas, placement);
    Frames(1, kDt);
    return top;
  }
};

TEST_F(TopUITest, FirstFrameFindsTheLogosAndFillsTheLabels) {
  Prefs::SetInt("Tickets", 41);
  MainManager::SetMoney(2.5f);
  TopUI& top = Bar(TopBarPlacement::Hub);
  EXPECT_EQ(TopUI::instance.get(), &top);
  EXPECT_EQ(top.MoneyText->text(), "$2.5");
  EXPECT_EQ(top.TicketsText->text(), "41");
  ASSERT_TRUE(top.MoneyTextIcon);
  ASSERT_TRUE(top.TicketsTextIcon);
  EXPECT_EQ(top.TicketsTextIcon->gameObject().name(), "Logo");
  EXPECT_EQ(top.TicketsTextIcon->gameObject().parent(), top.TicketsText->gameObject().parent());
}

TEST_F(TopUITest, BoosterLabelCutsToWholeSeconds) {
  EXPECT_EQ(TopUI::BoosterLabel(65.9f), "1:05");
  EXPECT_EQ(TopUI::BoosterLabel(600), "10:00");
  // Rounding would give 1:00 here; cutting keeps 0:59.
  EXPECT_EQ(TopUI::BoosterLabel(59.5f), "0:59");
}

TEST_F(TopUITest, BadgeShowsTheCountdownWhileTheBoosterRuns) {
  MakeManager();
  TopUI& top = Bar(TopBarPlacement::Hub);
  EXPECT_FALSE(top.BoosterGO->activeSelf());
  // The extra 1/60 s is used up by the frame that follows, leaving 65.9 s and so the label 1:05.
  MainManager::BoosterTime = 65.9f + 1.0f / 60;
  Frames(1);
  EXPECT_TRUE(top.BoosterGO->activeSelf());
  EXPECT_EQ(top.BoosterTime->text(), "1:05");
  MainManager::BoosterTime = 0.05f;
  // Four frames take 4/60, about 0.067 s, which is more than the 0.05 s left.
  Frames(4);
  EXPECT_LE(MainManager::BoosterTime, 0);
  EXPECT_FALSE(top.BoosterGO->activeSelf());
}

TEST_F(TopUITest, SlidesInAndOutOnAQuadraticCurve) {
  TopUI& top = Bar(TopBarPlacement::InGame);
  RectTransform& rect = *top.gameObject().rectTransform();
  ASSERT_EQ(rect.anchoredPosition.x, TopUI::kHiddenX);
  const float y = rect.anchoredPosition.y;
  int called = 0;
  top.ShowUiInGame([&] { ++called; });
  // The routine steps once as it starts, with this frame's time.
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, Easing::EaseInOutQuad(353, -70, 0.25f));
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, Easing::EaseInOutQuad(353, -70, 0.5f));
  // These two frames bring t from 0.5 through 0.75 to 1, yet the callback comes only on the frame
  // after that.
  Frames(2, kDt);
  EXPECT_EQ(called, 0);
  Frames(1, kDt);
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(rect.anchoredPosition.x, -70, 1e-3f);
  EXPECT_EQ(rect.anchoredPosition.y, y);
  top.HideUiInGame();
  Frames(5, kDt);
  EXPECT_NEAR(rect.anchoredPosition.x, 353, 1e-3f);
  // Still 1: sliding out does not run the callback given to the slide in.
  EXPECT_EQ(called, 1);
}

}  // namespace
