/*
 * Maps each switch to an integer in the store through one table, kSwitches, which reading, writing
 * and the reset all share. Set writes the store first and then calls Apply, which reads the values
 * back through IsOn, so the runtime follows what is stored. Music and sound are not pushed by
 * Apply; their readers ask for them.
 */
#include "core/player_settings.h"

#include <algorithm>
#include <array>

#include "platform/render/motion.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"
#include "platform/store/prefs.h"
#include "platform/ui/text.h"
#include "platform/util/clock.h"
#include "platform/util/date_time.h"
#include "platform/util/files.h"

using namespace platform;

namespace core::player_settings {
namespace {

struct Stored {
  Switch which;
  const char* key;
  int onValue;  // the stored value that means on; any other value means off
  bool onByDefault;
};

// Music and sound keep the games' convention: 0 (or no value) is on.
constexpr std::array<Stored, 5> kSwitches{{
    {Switch::Music, "musicState", 0, true},
    {Switch::Sound, "sfxState", 0, true},
    {Switch::Haptics, "hapticsState", 0, true},
    {Switch::LargerText, "largerText", 1, false},
    {Switch::ReducedMotion, "reducedMotion", 1, false},
}};

// The result is dereferenced without an end check, so every Switch value needs a row in kSwitches.
const Stored& Find(Switch s) {
  return *std::find_if(kSwitches.begin(), kSwitches.end(),
                       [s](const Stored& st) { return st.which == s; });
}

}  // namespace

bool IsOn(Switch s) {
  const Stored& st = Find(s);
  if (!Prefs::HasKey(st.key)) return st.onByDefault;
  return Prefs::GetInt(st.key, st.onValue) == st.onValue;
}

void Set(Switch s, bool on) {
  const Stored& st = Find(s);
  // The off value is the other one of 0 and 1, so onValue must be 0 or 1: music off stores 1,
  // larger text off stores 0.
  Prefs::SetInt(st.key, on ? st.onValue : 1 - st.onValue);
  Apply();
}

void Apply() {
  // Haptics belong to the engine, so they are skipped while none exists; text size and motion are
  // set regardless.
  if (Engine::Exists()) Engine::Current().Get<Haptics>().SetEnabled(IsOn(Switch::Haptics));
  Text::SetSizeScale(IsOn(Switch::LargerText) ? kLargerTextScale : 1);
  motion::SetReduced(IsOn(Switch::ReducedMotion));
}

std::optional<std::string> ResetProgress() {
  std::string stamp = Clock::UtcNow().ToIsoString();
  // Colons are not allowed in file names on some systems; 12:30:05 becomes 123005.
  std::erase_if(stamp, [](char c) { return c == ':' || c == '-'; });
  const std::string name = "settings-before-reset-" + stamp + ".db";
  if (!Prefs::store().BackUpTo(files::DataDir() / name)) return std::nullopt;
  // Read before the clearing. An empty entry means the key was never stored, which differs from a
  // stored 0, so such a switch stays unset and keeps following its default.
  std::array<std::optional<int>, kSwitches.size()> kept;
  for (size_t i = 0; i < kSwitches.size(); ++i)
    if (Prefs::HasKey(kSwitches[i].key)) kept[i] = Prefs::GetInt(kSwitches[i].key);
  Prefs::Atomically([&] {
    Prefs::DeleteAll();
    for (size_t i = 0; i < kSwitches.size(); ++i)
      if (kept[i]) Prefs::SetInt(kSwitches[i].key, *kept[i]);
  });
  return name;
}

}  // namespace core::player_settings
