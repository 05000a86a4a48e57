// The store page the rate buttons open: its link form and the app identifier from the settings.
#include "games/templates/store_page.h"

#include <gtest/gtest.h>

#include "platform/util/app_settings.h"

namespace {
using platform::AppSettings;

TEST(StorePage, ComesFromItsLinkFormAndTheAppIdentifier) {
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
    AppSettings::SetCurrent(settings);
    EXPECT_EQ(games::templates::StorePageLink(), c.page);
  }
  AppSettings::SetCurrent({});
}

}  // namespace
