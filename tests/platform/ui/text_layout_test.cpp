/*
 * Breaks parsed text into lines and shortens single strings, with a simple measure so that widths
 * can be counted by hand. ParseRichText supplies the runs, LayoutLines places them, and Texts
 * joins the runs of a line to compare its words alone. Measure counts bytes, which matters for
 * characters longer than one byte.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every character is 10 units wide, bold ones 12.
float Measure(std::string_view s, bool bold) { return float(s.size()) * (bold ? 12 : 10); }

std::vector<std::string> Texts(const std::vector<LaidLine>& lines) {
  std::vector<std::string> out;
  for (auto& l : lines) {
    std::string t;
    for (auto& r : l.runs) t += r.text;
    out.push_back(t);
  }
  return out;
}

TEST(TextLayout, WrapsBetweenWordsAtTheWidth) {
  // "one two three" would be 130 wide and "three four" 100, both over 95. The space at a break
  // stays in the earlier line's text.
  auto lines = LayoutLines(ParseRichText("one two three four"), 95, Measure);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"one two ", "three ", "four"}));
  EXPECT_FLOAT_EQ(lines[0].width, 70);  // trailing space not counted
  EXPECT_FLOAT_EQ(lines[2].width, 40);
}

TEST(TextLayout, NoWidthMeansNoWrappingButBreaksStay) {
  auto lines = LayoutLines(ParseRichText("one two three\nfour"), 0, Measure);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"one two three", "four"}));
}

TEST(TextLayout, LongWordGetsItsOwnLine) {
  // The long word is 150 wide against 60; it is neither cut nor dropped but runs over on its own
  // line.
  auto lines = LayoutLines(ParseRichText("a extraordinarily b"), 60, Measure);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"a ", "extraordinarily ", "b"}));
}

TEST(TextLayout, StyledRunsSitOneAfterAnother) {
  auto lines = LayoutLines(ParseRichText("ab <b>cd</b> ef"), 0, Measure);
  ASSERT_EQ(lines.size(), 1u);
  const auto& runs = lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FLOAT_EQ(runs[1].x, 30);  // "ab "
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FLOAT_EQ(runs[2].x, 54);  // + "cd" bold
  EXPECT_FLOAT_EQ(lines[0].width, 84);
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
  auto lines = LayoutLines(ParseRichText(""), 100, Measure);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].runs.empty());
}

// At 139 the 14 characters, 140 wide, no longer fit: the ellipsis takes 30 and the other 109 hold
// ten letters. At 70, 40 units remain for two characters of two bytes. At 5 even the ellipsis is
// too wide, yet it is shown.
TEST(TextLayout, TextTooWideEndsInAnEllipsisAtTheLongestStartThatFits) {
  struct Case {
    const char* text;
    float width;
    const char* shown;
  };
  // "…" is three bytes: 30 units here.
  for (const Case& c :
       {Case{"Lewandowski W.", 140, "Lewandowski W."},
        Case{"Lewandowski W.", 139, "Lewandowsk\u2026"},
        Case{"Lewandowski W.", 150, "Lewandowski W."},
        Case{"Ab cdef", 60, "Ab\u2026"},                               // no space before the ellipsis
        Case{"\u00e9\u00e9\u00e9\u00e9", 70, "\u00e9\u00e9\u2026"},  // whole characters
        Case{"abc", 5, "\u2026"}}) {
    EXPECT_EQ(FitWithEllipsis(c.text, c.width, false, Measure), c.shown)
        << c.text << " " << c.width;
  }
}

}  // namespace
}  // namespace platform
