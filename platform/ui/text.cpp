/*
 * Lays out a label in whole pixels and draws it as one textured quad per styled run. Draw calls
 * LaidOut, which converts the font size and rectangle to pixels; Relayout then redoes the lines
 * only if an input differs from the copy kept in layout_. LayoutAt breaks and measures the lines
 * at one size, and Shrink repeats it at smaller ones. Layout results stay in pixels until Draw
 * divides them by the canvas scale. The larger-text factor is shared by all labels and returns to
 * 1 on an app restart.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_painter.h"
#include "platform/util/static_reset.h"

namespace platform {
namespace {
float sizeScale_ = 1;
const bool staticsRegistered = OnAppRestart([] { sizeScale_ = 1; });

FontStyle StyleOf(bool bold) { return bold ? FontStyle::Bold : FontStyle::Normal; }

float Measure(int pixelSize, std::string_view s, bool bold) {
  return FontLibrary::Shared().Measure(StyleOf(bold), pixelSize, s).x;
}
}  // namespace

void Text::SetSizeScale(float scale) { sizeScale_ = scale; }
float Text::sizeScale() { return sizeScale_; }

// Measures at a whole pixel size and scales the result back, so a fontSize of 40.4 is measured at
// 40 and multiplied by 1.01. The larger-text factor is not included.
float Text::preferredWidth() const {
  int px = std::max(int(std::lround(fontSize)), 1);
  auto lines = LayoutLines(ParseRichText(text_, richText, fontStyle == FontStyle::Bold), 0,
                           [&](std::string_view s, bool bold) { return Measure(px, s, bold); });
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  return w * fontSize / px;
}

// Reads its settings from layout_, not from the public fields, so Relayout must copy them there
// first.
void Text::LayoutAt(int px) {
  Layout& L = layout_;
  L.usedPixelSize = px;
  L.lineHeight = FontLibrary::Shared().LineSkip(StyleOf(L.bold), px) * L.spacing;
  L.fontHeight = FontLibrary::Shared().Measure(StyleOf(L.bold), px, "").y;
  L.lines = LayoutLines(ParseRichText(L.text, L.rich, L.bold), L.wrap ? L.maxWidth : 0,
                        [&](std::string_view s, bool bold) { return Measure(px, s, bold); });
}

void Text::Relayout(int pixelSize, int normalPixelSize, float maxWidth, float maxHeight) {
  Layout& L = layout_;
  bool bold = fontStyle == FontStyle::Bold;
  // A new setting that affects line breaks or size must join both this comparison and the copies
  // below, or labels keep stale lines.
  if (L.text == text_ && L.pixelSize == pixelSize && L.maxWidth == maxWidth &&
      L.maxHeight == maxHeight && L.rich == richText && L.bold == bold && L.wrap == wrap &&
      L.bestFit == bestFit && L.ellipsis == ellipsis && L.spacing == lineSpacing &&
      L.minSize == minFontSize && L.normalPixelSize == normalPixelSize)
    return;
  L.normalPixelSize = normalPixelSize;
  L.text = text_;
  L.pixelSize = pixelSize;
  L.maxWidth = maxWidth;
  L.maxHeight = maxHeight;
  L.rich = richText;
  L.bold = bold;
  L.wrap = wrap;
  L.bestFit = bestFit;
  L.ellipsis = ellipsis;
  L.spacing = lineSpacing;
  L.minSize = minFontSize;
  LayoutAt(pixelSize);
  // With bestFit the floor scales with the canvas: fontSize 40 shown at 80 pixels with minFontSize
  // 16 stops at 32. Without it, only enlarged text shrinks, and no further than its normal size.
  if (bestFit)
    Shrink(pixelSize, std::max(int(normalPixelSize * minFontSize / std::max(fontSize, 1.0f)), 4),
           maxWidth, maxHeight);
  else if (pixelSize > normalPixelSize)
    Shrink(pixelSize, normalPixelSize, maxWidth, maxHeight);
  // Runs after shrinking, so the cut is measured at the size finally used.
  if (ellipsis && !wrap && !richText && L.lines.size() == 1 && L.lines[0].width > maxWidth + 0.5f) {
    auto measure = [&](std::string_view s, bool b) { return Measure(L.usedPixelSize, s, b); };
    L.lines = LayoutLines(
        ParseRichText(FitWithEllipsis(L.text, maxWidth, bold, measure), false, bold), 0, measure);
  }
}

void Text::Shrink(int pixelSize, int smallest, float maxWidth, float maxHeight) {
  Layout& L = layout_;
  auto fits = [&] {
    float h = (L.lines.size() - 1) * L.lineHeight + L.fontHeight;
    bool narrow = std::all_of(L.lines.begin(), L.lines.end(),
                              [&](const LaidLine& l) { return l.width <= maxWidth + 0.5f; });
    return narrow && h <= maxHeight + 0.5f;
  };
  // Each step takes about 8% off, 50 to 46 to 42, and ends exactly on `smallest` even if the text
  // still does not fit.
  for (int px = pixelSize; px > smallest && !fits();) {
    px = std::max(smallest, int(px * 0.92f));
    LayoutAt(px);
  }
}

const std::vector<LaidLine>& Text::LaidOut(float canvasScale) {
  Rect r = rectTransform().rect();
  int px = std::max(int(std::lround(fontSize * canvasScale)), 1);
  Relayout(std::max(int(std::lround(px * sizeScale_)), 1), px, r.width * canvasScale,
           r.height * canvasScale);
  return layout_.lines;
}

void Text::Draw(UiPainter& p) {
  Color base = p.Final(*this, color());
  if (base.a <= 0 || (text_.empty() && !caret_)) return;
  const float scale = p.canvasScale();
  Rect r = rectTransform().rect();
  LaidOut(scale);
  const Layout& L = layout_;
  const float toLocal = 1 / scale;

  // The enum runs in rows of three: MiddleRight is 5, giving row 1 and column 2.
  int row = int(alignment) / 3, col = int(alignment) % 3;
  float total = ((L.lines.size() - 1) * L.lineHeight + L.fontHeight) * toLocal;
  // y points up, so this is the block's upper edge: a height of 100 with 40 of text starts 70
  // above the bottom when centred.
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) / 2 : r.y + total;
  float lineX = r.x;
  for (size_t i = 0; i < L.lines.size(); ++i) {
    const LaidLine& line = L.lines[i];
    float w = line.width * toLocal;
    lineX = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    float lineTop = top - i * L.lineHeight * toLocal;
    for (const LaidRun& run : line.runs) {
      // A markup colour replaces the label's own but still fades with the label's alpha.
      Color c = run.color ? p.Final(*this, run.color->WithAlpha(run.color->a * color().a)) : base;
      auto* img = p.context().Text(run.bold ? FontStyle::Bold : FontStyle::Normal, L.usedPixelSize,
                                   run.text, c);
      if (!img) continue;
      float x = lineX + run.x * toLocal;
      p.Quad({x, lineTop - img->height * toLocal, img->width * toLocal, img->height * toLocal}, {},
             img->texture, Color::White().WithAlpha(c.a));
    }
  }
  // lineX still holds the start of the last line from the loop above.
  if (caret_) {
    const LaidLine& last = L.lines.back();
    float x = lineX + last.width * toLocal + 2 * toLocal;
    float lineTop = top - (L.lines.size() - 1) * L.lineHeight * toLocal;
    float h = L.fontHeight * toLocal;
    p.Quad({x, lineTop - h * 0.9f, std::max(3 * toLocal, fontSize * 0.06f), h * 0.8f}, {}, nullptr,
           base);
  }
}

}  // namespace platform
