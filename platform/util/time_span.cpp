#include "platform/util/time_span.h"

#include <cassert>
#include <cmath>

namespace platform {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  assert(!std::isnan(seconds) && "TimeSpan::FromSeconds of NaN");
  const double ticks = std::round(seconds * double(kTicksPerSecond));
  // Beyond about 29,000 years either way: saturate rather than overflow.
  if (ticks >= 9.2e18) return TimeSpan(INT64_MAX);
  if (ticks <= -9.2e18) return TimeSpan(INT64_MIN);
  return TimeSpan(int64_t(ticks));
}

}  // namespace platform
