#pragma once
// Something drawn over the cameras' pictures in screen space (the user-interface canvases).
// Drawing knows only this interface, so the widgets sit above it.

namespace platform {

class DrawContext;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  // Overlays draw in rising order; equal orders in the order they registered.
  virtual int overlayOrder() const = 0;
  virtual void DrawOverlay(DrawContext& ctx) = 0;
};

}  // namespace platform
