#pragma once
// A text label in the app's font. Sizes are design units (1080 x 1920 canvas); the text is
// rendered at the pixel size the canvas scale gives, so it stays sharp in any window. Rich text
// (see rich_text.h) is read unless turned off. Lines wrap at the rectangle's width unless
// `wrap` is off; text taller than the rectangle overflows it unless `bestFit` shrinks it, and a
// line of plain text still too wide is cut with "…" when `ellipsis` is on.
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }

  float fontSize = 40;  // design units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;  // times the font's line height
  // Shrinks the size (down to minFontSize) until the text fits the rectangle.
  bool bestFit = false;
  float minFontSize = 16;
  // With wrap and rich text off: a line too wide (at the smallest size, with bestFit) ends in
  // "…" where it fits.
  bool ellipsis = false;

  // Every text is drawn this many times larger (the player's larger-text setting, 1 = normal);
  // one that does not fit its rectangle larger shrinks back, no further than its normal size.
  static void SetSizeScale(float scale);
  static float sizeScale();

  // Draws a caret after the last character (text fields).
  void SetCaretVisible(bool on) { caret_ = on; }
  // Width of the text on one line, in design units (for sizing badges to their label).
  float preferredWidth() const;
  // The lines as drawn at a canvas scale, in pixels: wrapped, fitted and cut as set.
  const std::vector<LaidLine>& LaidOut(float canvasScale);

  void Draw(UiPainter& painter) override;

 private:
  struct Layout {
    std::string text;
    int pixelSize = 0;
    float maxWidth = 0, maxHeight = 0;
    bool rich = true, bold = false, wrap = true, bestFit = false, ellipsis = false;
    float spacing = 1, minSize = 0;
    int normalPixelSize = 0;  // the size without the larger-text setting
    // Results.
    int usedPixelSize = 0;
    float lineHeight = 0, fontHeight = 0;
    std::vector<LaidLine> lines;
  };
  void Relayout(int pixelSize, int normalPixelSize, float maxWidth, float maxHeight);
  // Smaller sizes, down to `smallest` pixels, until the lines fit the rectangle.
  void Shrink(int pixelSize, int smallest, float maxWidth, float maxHeight);
  void LayoutAt(int pixelSize);

  std::string text_;
  bool caret_ = false;
  Layout layout_;
};

}  // namespace platform
