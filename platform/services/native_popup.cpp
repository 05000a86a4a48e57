/*
 * Logs dialogs and links in place of showing them. ShowDialog stores the dialog until Choose
 * closes it and runs its callback; a newer dialog replaces one still open.
 */
#include "platform/services/native_popup.h"

#include "platform/util/app_settings.h"
#include "platform/util/log.h"

namespace platform {

namespace {
constexpr const char* kDefaultStoreLink = "https://play.google.com/store/apps/details?id=";
constexpr const char* kDefaultAppId = "com.gamehub.hub";
}  // namespace

void NativePopup::ShowDialog(NativeDialog dialog) {
  std::string buttons;
  for (const auto& b : dialog.buttons) buttons += (buttons.empty() ? "" : " | ") + b;
  log::Info("Dialog: \"" + dialog.title + "\" [" + buttons + "]");
  dialog_ = std::move(dialog);
  open_ = true;
}

void NativePopup::Choose(int index) {
  if (!open_ || index < 0 || index >= int(dialog_.buttons.size())) return;
  // Closed and emptied before the callback runs, since the callback may call ShowDialog and
  // overwrite dialog_.
  open_ = false;
  auto onChoice = std::move(dialog_.onChoice);
  if (onChoice) onChoice(index);
}

void NativePopup::OpenUrl(const std::string& url) {
  links_.push_back(url);
  log::Info("Open link: " + url);
}

std::string NativePopup::StorePageLink() {
  const AppSettings& settings = AppSettings::Current();
  std::string link = settings.Get("HUB_STORE_LINK").value_or(kDefaultStoreLink);
  const std::string id = settings.Get("HUB_APP_ID").value_or(kDefaultAppId);
  // With the id x.y, "app/{id}/info" becomes "app/x.y/info", while a link without the placeholder
  // gets x.y at its end.
  if (auto at = link.find("{id}"); at != std::string::npos) return link.replace(at, 4, id);
  return link + id;
}

}  // namespace platform
