/*
 * Parses marked-up strings and compares the result with the expected lines of runs, a run being
 * text, boldness and a colour. Nesting, line breaks, tags kept as text, dropped tags and stripping
 * are covered.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const Color kRed = Color::Hex(0xFF0000);
const Color kGold = Color::Hex(0xFFC83D);

struct Case {
  const char* text;
  std::vector<RichLine> lines;
};

TEST(RichText, ParsesTagsAndLineBreaks) {
  // Braces hold lines, then runs; {} as a colour means that no tag set one. Closing an inner
  // colour brings back the outer one, and bold carries over a line break. Dropped tags do not
  // split a run, so the last case gives one run.
  const Case cases[] = {
      {"plain", {{{"plain", false, {}}}}},
      {"a <b>bold</b> word", {{{"a ", false, {}}, {"bold", true, {}}, {" word", false, {}}}}},
      {"<color=#ff0000>red</color>", {{{"red", false, kRed}}}},
      {"<color=#FFC83D80>half</color>", {{{"half", false, kGold.WithAlpha(128 / 255.0f)}}}},
      {"<color=red><b>x</b>y</color>z",
       {{{"x", true, kRed}, {"y", false, kRed}, {"z", false, {}}}}},
      {"<color=#ff0000>a<color=#ffc83d>b</color>c</color>",
       {{{"a", false, kRed}, {"b", false, kGold}, {"c", false, kRed}}}},
      {"one\ntwo", {{{"one", false, {}}}, {{"two", false, {}}}}},
      {"<b>a\nb</b>", {{{"a", true, {}}}, {{"b", true, {}}}}},
      {"end\n", {{{"end", false, {}}}, {}}},
      // Markup that is not ours stays as written.
      {"1 < 2 <u>u</u>", {{{"1 < 2 <u>u</u>", false, {}}}}},
      {"<color=#12>x</color>", {{{"<color=#12>x</color>", false, {}}}}},  // bad colour: all text
      {"</b>x", {{{"</b>x", false, {}}}}},
      {"<i>it</i><size=50>big</size>", {{{"itbig", false, {}}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.lines) << c.text;
}

TEST(RichText, PlainModeKeepsTagsAndLabelStyleApplies) {
  // The second argument turns tag parsing off; the third, used below, makes text bold without a
  // tag.
  EXPECT_EQ(ParseRichText("<b>x</b>", false), (std::vector<RichLine>{{{"<b>x</b>", false, {}}}}));
  EXPECT_EQ(ParseRichText("x", true, true), (std::vector<RichLine>{{{"x", true, {}}}}));
}

TEST(RichText, StripShowsWhatAReaderSees) {
  EXPECT_EQ(StripRichText("<b>Win</b> <color=#ffc83d>20</color>\ntickets"), "Win 20\ntickets");
}

}  // namespace
}  // namespace platform
