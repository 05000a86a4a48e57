#pragma once
// Settings for a whole subtree of widgets: its alpha, whether its controls take input, and
// whether it catches the pointer at all. Groups nest (values multiply / both must allow) unless
// a group ignores its parents.
#include "platform/object/game_object.h"

namespace platform {

class CanvasGroup final : public Component {
 public:
  ~CanvasGroup() override {
    if (counted_) --gameObject().canvasGroups_;
  }

  float alpha() const { return alpha_; }
  // 0..1 (clamped); multiplies the colour alpha of everything below.
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }
  // False: buttons, sliders and fields below ignore presses (and look disabled).
  bool interactable = true;
  // False: nothing below is hit by the pointer; what lies behind gets it.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 protected:
  void Attached() override {
    ++gameObject().canvasGroups_;
    counted_ = true;
  }

 private:
  float alpha_ = 1;
  bool counted_ = false;
};

}  // namespace platform
