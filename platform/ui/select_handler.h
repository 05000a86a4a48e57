#pragma once
// Widgets that keep the focus after a press (text fields); see pointer_handler.h.

namespace platform {

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace platform
