#pragma once
// The app's one font family (DejaVu Sans, regular and bold), opened once per pixel size and
// shared by layout and drawing. Without the font files text measures as empty (logged once).
#include <map>
#include <string_view>
#include <utility>

#include "platform/math/vec.h"

struct _TTF_Font;

namespace platform {

enum class FontStyle { Normal, Bold };

class FontLibrary {
 public:
  // The process-wide library.
  static FontLibrary& Shared();
  ~FontLibrary();

  // The font at `pixelSize` (clamped to 4..400); nullptr when no font file could be opened.
  _TTF_Font* Get(FontStyle style, int pixelSize);
  // Width and height in pixels of one line of UTF-8 text.
  Vec2 Measure(FontStyle style, int pixelSize, std::string_view text);
  // Distance between the tops of two lines, in pixels.
  int LineSkip(FontStyle style, int pixelSize);
  bool available();

 private:
  FontLibrary() = default;
  std::map<std::pair<int, int>, _TTF_Font*> fonts_;
  bool started_ = false;
  bool warned_ = false;
};

}  // namespace platform
