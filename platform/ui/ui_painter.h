#pragma once
// Draws the widgets of one canvas in screen space. A graphic draws in the local coordinates of
// its rectangle; the painter maps them to the screen (any scale and rotation) and applies the
// colour of the graphic's state and groups.
#include <span>

#include "platform/math/color.h"
#include "platform/object/rect_transform.h"
#include "platform/render/draw_context.h"
#include "platform/ui/ui_walk.h"

namespace platform {

class Canvas;
class Graphic;

// Texture coordinates of the bottom-left and top-right corners of a quad (v = 0 is the top row).
struct UvRect {
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
};

class UiPainter {
 public:
  UiPainter(DrawContext& ctx, float canvasScale) : ctx_(ctx), scale_(canvasScale) {}

  // Draws every graphic of the canvas in order, with their groups' alpha and masks' clips.
  void DrawTree(Canvas& root);

  DrawContext& context() { return ctx_; }
  // Design units to pixels of the root canvas; text picks its pixel size from it.
  float canvasScale() const { return scale_; }
  // The graphic's colour as drawn: times its tint and the alpha of its groups.
  Color Final(const Graphic& g, Color base) const;

  // Draws a local rectangle of the current graphic.
  void Quad(Rect local, UvRect uv, SDL_Texture* texture, Color color);
  // Draws a polygon that is star-shaped around its first point (a fan), with its uvs.
  void Fan(std::span<const Vec2> local, std::span<const Vec2> uvs, SDL_Texture* texture, Color c);
  // The screen rectangle of a local one when the graphic is upright (no rotation or mirroring).
  bool Upright(Rect local, ScreenRect& out) const;
  // Local point of the current graphic to screen pixels.
  Vec2 ToScreen(Vec2 local) const { return origin_ + axisX_ * local.x + axisY_ * local.y; }

 private:
  void Begin(const RectTransform& rt);

  DrawContext& ctx_;
  float scale_;
  float alpha_ = 1;
  Vec2 origin_, axisX_, axisY_;
};

}  // namespace platform
