#include "account/email_address.h"

#include "platform/util/pattern.h"

namespace account::email_address {

bool IsValid(std::string_view text) {
  static const platform::Pattern pattern(kPattern);
  return !text.empty() && pattern.MatchesWhole(text);
}

}  // namespace account::email_address
