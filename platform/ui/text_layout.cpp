/*
 * Breaks styled lines into words and fills output lines greedily up to a width. LayoutLines takes
 * tokens from Tokens, merges neighbours of one style into runs, and has Finish place the runs once
 * a line is complete. Each input line yields at least one output line, so blank lines keep their
 * height.
 */
#include "platform/ui/text_layout.h"

namespace platform {
namespace {

// A word with the spaces after it, in one style.
struct Token {
  std::string text;
  size_t span;
  float wordWidth, fullWidth;
};

// "ab  cd" gives "ab  " and "cd". Leading spaces form a token with an empty word of width 0.
// Tokens never cross spans, so a line may also break where the style changes inside a word.
std::vector<Token> Tokens(const RichLine& line, const MeasureText& measure) {
  std::vector<Token> out;
  for (size_t s = 0; s < line.size(); ++s) {
    const std::string& t = line[s].text;
    size_t i = 0;
    while (i < t.size()) {
      size_t wordEnd = t.find(' ', i);
      if (wordEnd == std::string::npos) wordEnd = t.size();
      size_t end = t.find_first_not_of(' ', wordEnd);
      if (end == std::string::npos) end = t.size();
      std::string word = t.substr(i, wordEnd - i), full = t.substr(i, end - i);
      float ww = word.empty() ? 0 : measure(word, line[s].bold);
      float fw = full.size() == word.size() ? ww : measure(full, line[s].bold);
      out.push_back({full, s, ww, fw});
      i = end;
    }
  }
  return out;
}

// Measures the runs of a finished line and places them one after another.
void Finish(LaidLine& line, const MeasureText& measure) {
  float x = 0;
  for (LaidRun& r : line.runs) {
    r.x = x;
    // Measures the merged run as a whole, which can differ from the sum of its words' widths.
    r.width = measure(r.text, r.bold);
    x += r.width;
  }
  line.width = x;
  if (line.runs.empty()) return;
  const LaidRun& last = line.runs.back();
  size_t kept = last.text.find_last_not_of(' ');
  std::string trimmed = kept == std::string::npos ? "" : last.text.substr(0, kept + 1);
  if (trimmed.size() != last.text.size())
    line.width = last.x + (trimmed.empty() ? 0 : measure(trimmed, last.bold));
}

}  // namespace

std::vector<LaidLine> LayoutLines(const std::vector<RichLine>& lines, float maxWidth,
                                  const MeasureText& measure) {
  std::vector<LaidLine> out;
  for (const RichLine& rich : lines) {
    LaidLine line;
    float x = 0;
    size_t lastSpan = SIZE_MAX;
    for (const Token& t : Tokens(rich, measure)) {
      // Trailing spaces do not count: at x 60 and width 100, a 40-wide word stays even if its
      // space reaches 110. Requiring a run first lets an overlong word take a line without leaving
      // an empty one before it.
      if (maxWidth > 0 && !line.runs.empty() && x + t.wordWidth > maxWidth) {
        Finish(line, measure);
        out.push_back(std::move(line));
        line = {};
        x = 0;
        // The new line has no runs, so the next token must start one rather than append to back().
        lastSpan = SIZE_MAX;
      }
      if (t.span == lastSpan) {
        line.runs.back().text += t.text;
      } else {
        line.runs.push_back({t.text, rich[t.span].bold, rich[t.span].color});
        lastSpan = t.span;
      }
      x += t.fullWidth;
    }
    Finish(line, measure);
    out.push_back(std::move(line));
  }
  return out;
}

std::string FitWithEllipsis(std::string_view text, float maxWidth, bool bold,
                            const MeasureText& measure) {
  if (measure(text, bold) <= maxWidth) return std::string(text);
  // Where each character starts (not at UTF-8 continuation bytes), so no cut splits one.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  auto cut = [&](size_t kept) {
    std::string s(text.substr(0, kept == 0 ? 0 : starts[kept]));
    // For all spaces, npos + 1 wraps to 0 and everything is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s + "\u2026";
  };
  // Widths grow with the characters kept: the longest start that fits is found by halving.
  size_t fits = 0, tooWide = starts.size();
  // With 5 characters of which 2 fit, the bounds go from 0 and 5 to 2 and 5, then 2 and 3. If
  // nothing fits, the ellipsis alone is returned.
  while (tooWide - fits > 1) {
    size_t mid = (fits + tooWide) / 2;
    (measure(cut(mid), bold) <= maxWidth ? fits : tooWide) = mid;
  }
  return cut(fits);
}

}  // namespace platform
