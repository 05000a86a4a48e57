#pragma once
// Rich text markup of labels: <b>bold</b>, <color=#rrggbb> or <color=#rrggbbaa> or a colour name
// (white, black, red, green, blue, yellow, orange, grey) ... </color>; <i> and <size=n> are
// accepted and drawn plainly. Tags nest. A tag that is not understood stays in the text as
// written. '\n' breaks the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace platform {

struct RichSpan {
  std::string text;
  bool bold = false;
  std::optional<Color> color;  // none: the label's colour
  bool operator==(const RichSpan&) const = default;
};

using RichLine = std::vector<RichSpan>;

// Splits text into lines of styled spans; with `rich` false only line breaks are read.
std::vector<RichLine> ParseRichText(std::string_view text, bool rich = true, bool bold = false);
// The text without its markup (what a reader sees), lines joined by '\n'.
std::string StripRichText(std::string_view text);

}  // namespace platform
