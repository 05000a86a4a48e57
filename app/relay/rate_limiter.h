#pragma once
// A limit of events per key (a client address, a payout address) over a window: a bucket of
// `perWindow` tokens per key that refills evenly over the window. Safe from any thread.
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace app::relay {

class RateLimiter {
 public:
  RateLimiter(int perWindow, double windowSeconds);

  // Takes one token for `key` at `now` (seconds on a steady clock): nullopt when it had one,
  // else the whole seconds until it will (for Retry-After).
  std::optional<int> Take(const std::string& key, double now);

 private:
  struct Bucket {
    double tokens;
    double at;
  };
  // Keys with a full bucket carry no information: they are dropped once the table is large.
  static constexpr size_t kPruneAbove = 100'000;
  void Prune(double now);

  double capacity_;
  double perSecond_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace app::relay
