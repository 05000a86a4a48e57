#pragma once
// A setting that must never be shown (keys, passwords): printing it gives "***"; the value itself
// is reached only through reveal(), at the one place that needs it.
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

class Secret {
 public:
  explicit Secret(std::string value) : value_(std::move(value)) {}

  // The real value, for the cipher or the login that needs it; never log or show it.
  std::string_view reveal() const { return value_; }
  size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }

  friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << "***"; }
  friend std::string ToString(const Secret&) { return "***"; }

 private:
  std::string value_;
};

}  // namespace platform
