/*
 * Turns a haptic request into a log line and an entry in the played record; while the switch is
 * off, a request leaves neither.
 */
#include "platform/services/haptics.h"

#include <string>

#include "platform/util/log.h"

namespace platform {

const char* ToString(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact:
      return "LightImpact";
    case HapticPattern::MediumImpact:
      return "MediumImpact";
    case HapticPattern::HeavyImpact:
      return "HeavyImpact";
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Warning:
      return "Warning";
    case HapticPattern::Failure:
      return "Failure";
    case HapticPattern::Selection:
      return "Selection";
  }
  // Reached only by a value outside the enumerators; with no default case above, compilers can
  // warn when a new pattern lacks its name.
  return "Unknown";
}

void Haptics::Play(HapticPattern pattern) {
  if (!enabled_) return;
  played_.push_back(pattern);
  log::Info(std::string("Haptic: ") + ToString(pattern));
}

}  // namespace platform
