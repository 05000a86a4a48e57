#pragma once
// Content of an object built the first time the object is active in its scene, not with the
// scene: the widgets of a panel that a player may never open cost nothing until it opens. The
// content's behaviours wake once it is all built, as a template's do.
#include <functional>

#include "platform/object/behaviour.h"

namespace platform {

class BuiltWhenShown : public Behaviour {
 public:
  // Builds the content under the object it is given (this behaviour's object).
  std::function<void(GameObject&)> build;

  // Builds the content now unless it is built already: for code that needs it while hidden.
  void Build();

 protected:
  void Awake() override { Build(); }

 private:
  bool built_ = false;
};

}  // namespace platform
