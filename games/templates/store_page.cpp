/*
 * Joins a link form and an app identifier, each falling back to its own default when the setting
 * is absent.
 */
#include "games/templates/store_page.h"

#include "platform/util/app_settings.h"

namespace games::templates {

namespace {
constexpr const char* kDefaultStoreLink = "https://play.google.com/store/apps/details?id=";
constexpr const char* kDefaultAppId = "com.gamehub.hub";
}  // namespace

std::string StorePageLink() {
  const auto& settings = platform::AppSettings::Current();
  std::string link = settings.Get("HUB_STORE_LINK").value_or(kDefaultStoreLink);
  const std::string id = settings.Get("HUB_APP_ID").value_or(kDefaultAppId);
  // Only the first placeholder is replaced: "x/{id}/y" with "abc" gives "x/abc/y".
  if (auto at = link.find("{id}"); at != std::string::npos) return link.replace(at, 4, id);
  return link + id;
}

}  // namespace games::templates
