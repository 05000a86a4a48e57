/*
 * Forwards static settings calls to the one SettingsStore that bound() owns. Open and
 * UseMemoryStore destroy the store they replace, so a reference taken from store() earlier must
 * not be used afterwards.
 */
#include "platform/store/prefs.h"

#include <memory>

namespace platform::Prefs {
namespace {
// Built on first use, so a call made before Open already finds an empty memory store.
std::unique_ptr<SettingsStore>& bound() {
  static std::unique_ptr<SettingsStore> s = std::make_unique<SettingsStore>();
  return s;
}
}  // namespace

void Open(const std::filesystem::path& file) {
  bound().reset();  // close the old file before a new one (maybe the same) is opened
  bound() = std::make_unique<SettingsStore>(file);
}

// No file is involved, so the old store may live until the new one is assigned.
void UseMemoryStore() { bound() = std::make_unique<SettingsStore>(); }

SettingsStore& store() { return *bound(); }

int GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) {
  return store().GetFloat(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return store().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
bool HasKey(std::string_view key) { return store().HasKey(key); }
void DeleteKey(std::string_view key) { store().DeleteKey(key); }
void DeleteAll() { store().DeleteAll(); }
void Atomically(const std::function<void()>& writes) { store().Atomically(writes); }
// Outside a transaction `then` runs at once, before this call returns.
void AfterCommit(std::function<void()> then) { store().AfterCommit(std::move(then)); }

}  // namespace platform::Prefs
