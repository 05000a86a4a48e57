// Doda Dur's main and settings menus: the store and privacy links, the sound switches and their
// icons, and the ads button's request for the ad-consent scene.
#include "games/templates/dodadur/settings_menu.h"

#include "games/templates/dodadur/dodadur_fixture.h"
#include "games/templates/dodadur/main_menu.h"
#include "games/templates/level_loader.h"
#include "games/templates/store_page.h"
#include "platform/services/sharing.h"
#include "platform/store/prefs.h"

namespace {
using namespace platform;
using test::DodaDurTest;

// Checks what the menu buttons leave behind in a scene that the fixture has already opened and
// started. Each test calls a button handler directly and then reads the outcome: link requests
// recorded by the sharing service, icon sprites and stored switches, or the active scene. The
// constructor opens the scene before it looks up the settings menu, since the lookup can only find
// objects that exist by then.
class SettingsMenuTest : public DodaDurTest {
 protected:
  SettingsMenuTest() {
    OpenAndPlay();
    settings = FindObjectOfType<games::dodadur::SettingsMenu>();
  }
  std::vector<std::string> links() {
    std::vector<std::string> out;
    for (const auto& r : engine.Get<Sharing>().requests())
      if (r.kind == "link") out.push_back(r.text);
    return out;
  }
  games::dodadur::SettingsMenu* settings = nullptr;
};

TEST_F(SettingsMenuTest, RateAndPrivacyOpenTheirLinks) {
  FindObjectOfType<games::dodadur::MainMenu>()->RateButtonPressed();
  settings->PrivacyPolicyButtonPressed();
  ASSERT_EQ(links().size(), 2u);
  EXPECT_EQ(links()[0], games::templates::StorePageLink());
  EXPECT_EQ(links()[1], settings->_data.PrivacyPolicy());
}

TEST_F(SettingsMenuTest, TwoPressesOfASoundButtonReturnTheIconAndTheStoredSwitch) {
  EXPECT_EQ(settings->_sfxImage->sprite, settings->_iconTrue);
  settings->SfxButtonPressed();
  EXPECT_EQ(settings->_sfxImage->sprite, settings->_iconFalse);
  // The stored value is inverted: 1 means off and 0 means on. The -1 default tells a missing key
  // apart from both.
  EXPECT_EQ(Prefs::GetInt("sfxState", -1), 1);
  settings->SfxButtonPressed();
  EXPECT_EQ(settings->_sfxImage->sprite, settings->_iconTrue);
  EXPECT_EQ(Prefs::GetInt("sfxState", -1), 0);
  settings->MusicButtonPressed();
  EXPECT_EQ(settings->_MusicImage->sprite, settings->_iconFalse);
  EXPECT_EQ(Prefs::GetInt("musicState", -1), 1);
}

TEST_F(SettingsMenuTest, TheAdsButtonAsksForTheConsentSceneAtOnce) {
  // An empty builder gives the load a valid target without building a real consent screen.
  engine.scenes().Register(games::templates::kConsentScene, "Ad consent", [](Scene&) {});
  settings->AdsButtonPressed();
  EXPECT_EQ(Prefs::GetInt("npa", 0), -1);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), games::templates::kConsentScene);
}

}  // namespace
