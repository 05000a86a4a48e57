#pragma once
// Places styled text in lines: breaks at the given line breaks and, when a width is given,
// between words (a word longer than the width gets a line of its own). Units are whatever the
// measure function returns (pixels when drawing).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/rich_text.h"

namespace platform {

struct LaidRun {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
  float x = 0;  // from the line's start
  float width = 0;
};

struct LaidLine {
  std::vector<LaidRun> runs;
  float width = 0;  // without trailing spaces
};

using MeasureText = std::function<float(std::string_view text, bool bold)>;

// `maxWidth` <= 0: no wrapping.
std::vector<LaidLine> LayoutLines(const std::vector<RichLine>& lines, float maxWidth,
                                  const MeasureText& measure);

// The text itself when it fits `maxWidth` on one line; else its longest start (whole characters,
// trailing spaces dropped) that fits with "…" after it.
std::string FitWithEllipsis(std::string_view text, float maxWidth, bool bold,
                            const MeasureText& measure);

}  // namespace platform
