// The desktop's share sheet and native pop-ups: requests are logged and recorded; a dialog
// answers once; the store page is made from its link form and the app identifier.
#include "platform/services/native_popup.h"
#include "platform/services/share_service.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;

class SharePopupTest : public test::EngineTest {};

TEST_F(SharePopupTest, SharesAreLoggedAndRecorded) {
  log::Capture logs;
  auto& share = engine.Get<ShareService>();
  share.ShareImage("/tmp/sharedImage.png", "Look!");
  share.ShareText("Play with me", "Share via");
  // Must hold before the entries are indexed below.
  ASSERT_EQ(share.shared().size(), 2u);
  EXPECT_EQ(share.shared()[0].imagePath, "/tmp/sharedImage.png");
  EXPECT_EQ(share.shared()[1].chooserTitle, "Share via");
  // Image and text requests log with the same prefix, so one count covers both.
  EXPECT_EQ(logs.Count("Share: "), 2);
}

TEST_F(SharePopupTest, ADialogAnswersOnceWithTheChosenButton) {
  auto& popup = engine.Get<NativePopup>();
  std::vector<int> answers;
  popup.ShowDialog(
      {"Rate us", "Enjoying it?", {"Later", "Rate"}, [&](int i) { answers.push_back(i); }});
  EXPECT_TRUE(popup.dialogOpen());
  // Only 0 and 1 are valid here. The dialog has to stay open after the wrong index, or the next
  // call would get no answer.
  popup.Choose(5);  // no such button
  popup.Choose(1);
  popup.Choose(0);  // closed already
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_FALSE(popup.dialogOpen());
}

TEST_F(SharePopupTest, TheStorePageComesFromItsSettings) {
  // A null leaves that setting unset. The first row uses the default link and identifier, the
  // second puts the identifier in place of {id}, and the third has no {id}, so the identifier goes
  // at the end.
  const struct {
    const char* link;
    const char* id;
    std::string page;
  } cases[] = {{nullptr, nullptr, "https://play.google.com/store/apps/details?id=com.gamehub.hub"},
               {"https://apps.example/app/{id}/reviews", "org.hub",
                "https://apps.example/app/org.hub/reviews"},
               {"market://details?id=", nullptr, "market://details?id=com.gamehub.hub"}};
  for (const auto& c : cases) {
    AppSettings settings;
    if (c.link) settings.Set("HUB_STORE_LINK", c.link);
    if (c.id) settings.Set("HUB_APP_ID", c.id);
    // StorePageLink takes no arguments and reads the current settings, so they are replaced first;
    // a fresh object each round keeps the previous row's values out.
    AppSettings::SetCurrent(settings);
    EXPECT_EQ(NativePopup::StorePageLink(), c.page);
    engine.Get<NativePopup>().OpenUrl(NativePopup::StorePageLink());
  }
  // The engine hands back the same service each time, so the links of all three rounds add up.
  EXPECT_EQ(engine.Get<NativePopup>().openedLinks().size(), 3u);
  // The current settings are static and would otherwise reach later tests.
  AppSettings::SetCurrent({});
}

}  // namespace
