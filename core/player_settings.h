#pragma once
// The player's own settings, kept in the store and changed on the hub's settings screen: music
// and sound (the same stored switches the games read, "musicState" and "sfxState", 0 meaning
// on), haptics, larger text and reduced motion. Apply() hands them to the runtime, and
// ResetProgress() starts the player's progress again after keeping a copy of the store.
#include <optional>
#include <string>

namespace core::player_settings {

enum class Switch { Music, Sound, Haptics, LargerText, ReducedMotion };

// Whether `s` is on (music, sound and haptics are on, the others off, until changed).
bool IsOn(Switch s);
// Stores `s` and applies it at once.
void Set(Switch s, bool on);
// Hands every switch to the runtime (haptics, text size, motion); the app start and the hub
// call it, and Set after each change.
void Apply();

// Larger text draws every text this much larger.
inline constexpr float kLargerTextScale = 1.2f;

// Copies the store to "settings-before-reset-<UTC time>.db" in the data folder, then clears
// every key but these switches, in one transaction; returns the copy's file name, or nothing
// (and nothing cleared) when no copy could be made.
std::optional<std::string> ResetProgress();

}  // namespace core::player_settings
