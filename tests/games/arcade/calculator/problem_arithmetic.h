#pragma once
// Works out the problem texts of the Calculator game on their own, so tests can check the
// authored answers: whole numbers, + − × ÷ (left to right within a precedence level) and
// parentheses. A division must come out whole.
#include <algorithm>
#include <optional>
#include <string>

namespace test {

struct ProblemShape {
  int value = 0;
  int operations = 0;     // operators in the text
  int largestNumber = 0;  // largest number written in it
};

class ProblemArithmetic {
 public:
  // The value and shape of `text`; none when it is not a well-formed problem.
  static std::optional<ProblemShape> Evaluate(const std::string& text) {
    ProblemArithmetic p(text);
    std::optional<int> v = p.Sum();
    p.SkipSpaces();
    if (!v || p.failed_ || p.at_ != text.size()) return std::nullopt;
    return ProblemShape{*v, p.operations_, p.largest_};
  }

 private:
  explicit ProblemArithmetic(const std::string& text) : s_(text) {}

  void SkipSpaces() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }
  // Consumes `token` (ASCII or UTF-8) when it comes next.
  bool Take(const std::string& token) {
    SkipSpaces();
    if (s_.compare(at_, token.size(), token) != 0) return false;
    at_ += token.size();
    return true;
  }
  std::optional<int> Sum() {
    std::optional<int> v = Product();
    while (v) {
      if (Take("+")) {
        ++operations_;
        auto r = Product();
        v = r ? std::optional(*v + *r) : std::nullopt;
      } else if (Take("−")) {
        ++operations_;
        auto r = Product();
        v = r ? std::optional(*v - *r) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<int> Product() {
    std::optional<int> v = Factor();
    while (v) {
      if (Take("×")) {
        ++operations_;
        auto r = Factor();
        v = r ? std::optional(*v * *r) : std::nullopt;
      } else if (Take("÷")) {
        ++operations_;
        auto r = Factor();
        if (!r || *r == 0 || *v % *r != 0) return failed_ = true, std::nullopt;
        v = *v / *r;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<int> Factor() {
    if (Take("(")) {
      auto v = Sum();
      if (!Take(")")) return failed_ = true, std::nullopt;
      return v;
    }
    SkipSpaces();
    size_t start = at_;
    int v = 0;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') v = v * 10 + (s_[at_++] - '0');
    if (at_ == start) return failed_ = true, std::nullopt;
    largest_ = std::max(largest_, v);
    return v;
  }

  const std::string& s_;
  size_t at_ = 0;
  int operations_ = 0;
  int largest_ = 0;
  bool failed_ = false;
};

}  // namespace test
