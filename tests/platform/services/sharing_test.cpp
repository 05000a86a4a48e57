/*
 * Sends four different requests through one service and checks its record, its log and the
 * pop-up's answer.
 */
#include "platform/services/sharing.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using SharingTest = test::EngineTest;

TEST_F(SharingTest, RequestsAreLoggedRecordedAndAPopUpIsAnsweredWithItsFirstButton) {
  platform::log::Capture log;
  auto& sharing = engine.Get<platform::Sharing>();
  sharing.ShareScreenshot("My score");
  sharing.ShareText("Share Via", "Share", "Play with me");
  sharing.OpenLink("https://example.org/app");
  // Not a button index, so the 0 below shows that the callback ran, and within ShowPopUp, since no
  // frame passes.
  int pressed = -1;
  sharing.ShowPopUp("Title", "Message", {"OK"}, [&](int b) { pressed = b; });
  ASSERT_EQ(sharing.requests().size(), 4u);
  EXPECT_EQ(sharing.requests()[1].title, "Share Via");
  // A link is recorded in the text field.
  EXPECT_EQ(sharing.requests()[2].text, "https://example.org/app");
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(log.Contains("Open link: https://example.org/app"));
  EXPECT_TRUE(log.Contains("Share: screenshot with \"My score\""));
}

}  // namespace
