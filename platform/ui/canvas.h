#pragma once
// The root of a user interface drawn over the cameras. The layout is made for a portrait design
// canvas of 1080 x 1920 units. A root canvas is scaled to fit the screen while keeping its aspect
// (scale = min(width / 1080, height / 1920)); instead of letterbox bars its rectangle grows in
// the other direction to the screen's edges, so backgrounds and edge-anchored bars reach them.
// It sits with its centre at the screen's centre, so UI world positions are screen pixels from
// the bottom-left, the units the pointer is measured in.
//
// A disabled canvas hides its whole tree. A Canvas below another one only acts as that switch.
#include "platform/object/behaviour.h"
#include "platform/render/display.h"
#include "platform/render/screen_overlay.h"

namespace platform {

class Canvas : public Behaviour, public ScreenOverlay {
 public:
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;

  // Root canvases draw in rising order; equal orders in the order they were enabled.
  int sortingOrder = 0;

  // Design units to screen pixels (1 for a 1080 x 1920 window).
  float scaleFactor() const { return scale_; }
  // The scale of a root canvas on a screen of `size` pixels.
  static float ScaleFor(PixelSize size);
  // True when no parent object carries a canvas.
  bool isRootCanvas() const;
  // Places and scales the root canvas for a screen of `size` pixels.
  void Fit(PixelSize size);

  int overlayOrder() const override { return sortingOrder; }
  void DrawOverlay(DrawContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1;
  bool registered_ = false;
};

}  // namespace platform
