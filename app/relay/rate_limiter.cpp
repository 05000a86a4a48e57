#include "app/relay/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace app::relay {

RateLimiter::RateLimiter(int perWindow, double windowSeconds)
    : capacity_(perWindow), perSecond_(perWindow / windowSeconds) {}

std::optional<int> RateLimiter::Take(const std::string& key, double now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kPruneAbove) Prune(now);
  auto [it, added] = buckets_.try_emplace(key, Bucket{capacity_, now});
  Bucket& bucket = it->second;
  bucket.tokens = std::min(capacity_, bucket.tokens + (now - bucket.at) * perSecond_);
  bucket.at = now;
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return std::nullopt;
  }
  return std::max(1, int(std::ceil((1 - bucket.tokens) / perSecond_)));
}

void RateLimiter::Prune(double now) {
  std::erase_if(buckets_, [&](const auto& entry) {
    return entry.second.tokens + (now - entry.second.at) * perSecond_ >= capacity_;
  });
  // A flood of distinct keys must not make every request sweep the table: forget them all.
  if (buckets_.size() > kPruneAbove / 2) buckets_.clear();
}

}  // namespace app::relay
