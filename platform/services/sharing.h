#pragma once
// Sharing and native pop-ups: share a screenshot with a text, share a text through a chooser,
// open a link (a web page or the app's store page) and show a native dialog. This desktop has
// none of these, so each request is written to the log ("Share: ...", "Open link: ...",
// "Pop-up: ...") and kept in a record that tests read; a pop-up is answered at once with its
// first button. Reach it with Engine::Current().Get<Sharing>().
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

class Sharing : public EngineSystem {
 public:
  struct Request {
    std::string kind;  // "screenshot", "text", "link" or "popup"
    std::string title, subject, text;
  };

  // Shares a picture of the screen with `text`.
  void ShareScreenshot(const std::string& text);
  // Opens the share chooser titled `chooserTitle` with a plain-text message.
  void ShareText(const std::string& chooserTitle, const std::string& subject,
                 const std::string& body);
  // Opens `url` in the browser or the store app.
  void OpenLink(const std::string& url);
  // A native dialog; `onButton` gets the index of the button pressed.
  void ShowPopUp(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, const std::function<void(int)>& onButton);

  // Every request so far, oldest first.
  const std::vector<Request>& requests() const { return requests_; }

 private:
  std::vector<Request> requests_;
};

}  // namespace platform
