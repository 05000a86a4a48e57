/*
 * Parses label markup in one pass over the text. ParseRichText gathers characters in a pending run
 * and turns it into a span when a tag or line break arrives; ApplyTag updates the running style,
 * with ParseColor reading colour values. The style carries over line breaks. StripRichText runs
 * the same parser, so both agree on what counts as a tag.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <map>

namespace platform {
namespace {

std::optional<Color> ParseColor(std::string_view v) {
  static const std::map<std::string_view, uint32_t> names = {
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
      {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080}};
  if (auto it = names.find(v); it != names.end()) return Color::Hex(it->second);
  // A hash sign plus six digits, or eight with alpha.
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (char c : v.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + uint32_t(std::isdigit(static_cast<unsigned char>(c))
                                      ? c - '0'
                                      : std::tolower(c) - 'a' + 10);
  }
  if (v.size() == 7) return Color::Hex(value);
  // The last two digits are the alpha: 80 is 128 / 255, about 0.5.
  return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

// A counter and a stack let tags nest: closing an inner bold keeps the outer one, and closing a
// colour returns to the one around it.
struct Style {
  int bold = 0;
  std::vector<Color> colors;
};

// Applies the tag `tag` (without brackets) to the style; false when it is not one we read.
bool ApplyTag(std::string_view tag, Style& s) {
  if (tag == "b") return ++s.bold, true;
  // A closing tag with nothing open is refused, so it stays visible as text.
  if (tag == "/b") return s.bold > 0 ? (--s.bold, true) : false;
  if (tag == "i" || tag == "/i" || tag == "/size") return true;
  if (tag.starts_with("size=")) return true;
  if (tag.starts_with("color=")) {
    auto c = ParseColor(tag.substr(6));
    if (!c) return false;
    s.colors.push_back(*c);
    return true;
  }
  if (tag == "/color") return s.colors.empty() ? false : (s.colors.pop_back(), true);
  return false;
}

}  // namespace

std::vector<RichLine> ParseRichText(std::string_view text, bool rich, bool bold) {
  std::vector<RichLine> lines(1);
  Style style;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    RichSpan span{pending, bold || style.bold > 0, std::nullopt};
    if (!style.colors.empty()) span.color = style.colors.back();
    RichLine& line = lines.back();
    // Joins equal neighbours, so an italic tag, which changes nothing drawn, doesn't split a span.
    if (!line.empty() && line.back().bold == span.bold && line.back().color == span.color)
      line.back().text += span.text;
    else
      line.push_back(std::move(span));
    pending.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      flush();
      lines.emplace_back();
      continue;
    }
    if (rich && c == '<') {
      size_t end = text.find('>', i + 1);
      if (end != std::string_view::npos) {
        // Tried on a copy, because flush must still use the old style for the text before the tag.
        // If it is refused, only the bracket is kept as text and scanning resumes right after it,
        // so a real tag further on is still found.
        Style next = style;
        if (ApplyTag(text.substr(i + 1, end - i - 1), next)) {
          flush();
          style = next;
          i = end;
          continue;
        }
      }
    }
    pending += c;
  }
  // The last run has no tag or break after it to flush it.
  flush();
  return lines;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  auto lines = ParseRichText(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    for (auto& s : lines[i]) out += s.text;
  }
  return out;
}

}  // namespace platform
