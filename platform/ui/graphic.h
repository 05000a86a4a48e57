#pragma once
// Base of widgets that draw (images and text). Its colour multiplies with the tint that controls
// set for their pressed or disabled look, and with the alpha of the canvas groups above it.
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/rect_transform.h"

namespace platform {

class UiPainter;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // False: the pointer passes through this graphic.
  bool raycastTarget = true;

  // Set by controls (Button, Slider) for their state; multiplies the colour when drawn.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform& rectTransform() const;
  // Adds this graphic's triangles.
  virtual void Draw(UiPainter& painter) = 0;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
};

}  // namespace platform
