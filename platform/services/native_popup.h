#pragma once
// The phone's own pop-ups: a dialog with buttons, and leaving the app for a link or the app's
// store page. This desktop opens nothing: each request is written to the log and kept in a
// record; a dialog waits for Choose (tests and the automation stand in for the player). Reach it
// with Engine::Current().Get<NativePopup>().
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

struct NativeDialog {
  std::string title, message;
  std::vector<std::string> buttons;
  std::function<void(int)> onChoice;  // gets the index of the chosen button
};

class NativePopup : public EngineSystem {
 public:
  // Shows a dialog; `onChoice` runs once with the button the player picks.
  void ShowDialog(NativeDialog dialog);
  // The player picks button `index` of the open dialog (ignored without one or out of range).
  void Choose(int index);
  bool dialogOpen() const { return open_; }
  const NativeDialog& dialog() const { return dialog_; }

  // Opens a web or store link outside the app.
  void OpenUrl(const std::string& url);
  // Every link opened so far, oldest first.
  const std::vector<std::string>& openedLinks() const { return links_; }

  // The store's page of this app: the link form HUB_STORE_LINK (default a details page that takes
  // the identifier at its end; "{id}" inside it is replaced instead) with the app identifier
  // HUB_APP_ID (default "com.gamehub.hub"), both read from the app settings at each call.
  static std::string StorePageLink();

 private:
  NativeDialog dialog_;
  bool open_ = false;
  std::vector<std::string> links_;
};

}  // namespace platform
