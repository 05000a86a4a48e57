#pragma once
// A regular expression matched in time linear in the text's length (RE2 builds an automaton
// instead of backtracking), so no typed text or setting can stall a frame or a start. Bytes are
// matched as Latin-1: text that is not ASCII simply fails an ASCII class.
#include <memory>
#include <string_view>

namespace re2 {
class RE2;
}

namespace platform {

class Pattern {
 public:
  // Compiles `expression` (RE2 syntax, case-sensitive); an expression RE2 cannot compile is a
  // programmer error and asserts.
  explicit Pattern(std::string_view expression);
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // Whether the pattern matches the whole of `text`.
  bool MatchesWhole(std::string_view text) const;

 private:
  std::unique_ptr<re2::RE2> re_;
};

}  // namespace platform
