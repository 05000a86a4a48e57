/*
 * Compiles the expression once into an RE2 object that the Pattern owns, and matches each text
 * against it whole.
 */
#include "platform/util/pattern.h"

#include <re2/re2.h>

#include <cassert>

namespace platform {
namespace {

re2::RE2::Options Latin1() {
  re2::RE2::Options options;
  options.set_encoding(re2::RE2::Options::EncodingLatin1);
  options.set_log_errors(false);
  return options;
}

}  // namespace

Pattern::Pattern(std::string_view expression)
    : re_(std::make_unique<re2::RE2>(re2::StringPiece(expression.data(), expression.size()),
                                     Latin1())) {
  assert(re_->ok() && "the pattern does not compile");
}

// Defined here because unique_ptr can delete an RE2 only where the type is complete; the header
// merely declares it.
Pattern::~Pattern() = default;

bool Pattern::MatchesWhole(std::string_view text) const {
  return re2::RE2::FullMatch(re2::StringPiece(text.data(), text.size()), *re_);
}

}  // namespace platform
