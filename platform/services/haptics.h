#pragma once
// The haptic feedback service: named vibration patterns. This desktop has no vibration motor,
// so each pattern is written to the log as "Haptic: <pattern>" and kept in a record that tests
// read. Reach it with Engine::Current().Get<Haptics>().
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

enum class HapticPattern {
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Success,
  Warning,
  Failure,
  Selection
};

// The pattern's name as logged ("LightImpact", ...).
const char* ToString(HapticPattern pattern);

class Haptics : public EngineSystem {
 public:
  // Plays one pattern, unless the player switched haptics off.
  void Play(HapticPattern pattern);
  // The player's haptics switch (on by default).
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }

  // Every pattern played so far, oldest first.
  const std::vector<HapticPattern>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::vector<HapticPattern> played_;
  bool enabled_ = true;
};

}  // namespace platform
