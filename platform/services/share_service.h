#pragma once
// Sharing through the phone's share sheet. This desktop has none, so every share is written to
// the log ("Share: ...") and kept in a record that tests read. Reach it with
// Engine::Current().Get<ShareService>().
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

struct SharedItem {
  std::string imagePath;  // "" for a text share
  std::string text;
  std::string chooserTitle;  // "" for an image share
};

class ShareService : public EngineSystem {
 public:
  // Offers a picture file (a PNG) with a text.
  void ShareImage(const std::string& imagePath, const std::string& text);
  // Offers a text through the system's chooser titled `chooserTitle`.
  void ShareText(const std::string& text, const std::string& chooserTitle);

  // Everything offered so far, oldest first.
  const std::vector<SharedItem>& shared() const { return shared_; }

 private:
  std::vector<SharedItem> shared_;
};

}  // namespace platform
