#pragma once
// The settings store the games use, as static calls (Prefs::GetInt("Tickets", 0)). It is bound to
// the store the app opened; until then (and in tests) it is an empty store kept in memory.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

namespace platform::Prefs {

// Opens the app's store file (normally files::DataDir() / SettingsStore::kFileName) and binds
// the calls below to it; the previous store is closed.
void Open(const std::filesystem::path& file);
// Binds the calls below to a fresh, empty store in memory (tests).
void UseMemoryStore();
// The bound store.
SettingsStore& store();

// See SettingsStore: a value of another type reads as the default; writes are saved at once.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// See SettingsStore::Atomically: the writes of `writes` reach the file together or not at all.
void Atomically(const std::function<void()>& writes);
// See SettingsStore::AfterCommit: `then` runs once the writes so far are in the file.
void AfterCommit(std::function<void()> then);

}  // namespace platform::Prefs
