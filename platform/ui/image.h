#pragma once
// A picture (or a plain colour when it has none) stretched over the rectangle, tinted by its
// colour. Sliced images keep the picture's border unscaled (rounded panels of any size); filled
// images show only `fillAmount` of it (progress bars, radial timers).
#include "platform/render/picture.h"
#include "platform/ui/fill_geometry.h"
#include "platform/ui/graphic.h"

struct SDL_Texture;

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  PictureRef sprite;
  Type type = Type::Simple;
  // Simple: keep the picture's aspect inside the rectangle.
  bool preserveAspect = false;
  // Sliced: design units per picture pixel of the border.
  float pixelsPerUnitMultiplier = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // see FillOrigin
  bool fillClockwise = true;
  // A soft drop shadow drawn under the image (none while transparent).
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0, -12};  // design units
  float shadowBlur = 28;      // design units of soft edge

  float fillAmount() const { return fillAmount_; }
  // 0..1 (clamped).
  void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
  // Sizes the rectangle to the picture's pixels.
  void SetNativeSize();

  void Draw(UiPainter& painter) override;

 private:
  void DrawSliced(UiPainter& p, Rect r, const Picture& pic, SDL_Texture* tex, Color c);
  void DrawShadow(UiPainter& p, Rect r);
  float fillAmount_ = 1;
};

}  // namespace platform
