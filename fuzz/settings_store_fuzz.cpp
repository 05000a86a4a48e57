// The settings store opened on a file of any bytes: it must open (or set the file aside) and
// answer reads and writes.
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/store/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::ScratchFile("settings.db", data, size);
  {
    platform::SettingsStore store(file);
    store.SetInt("Tickets", store.GetInt("Tickets") + 1);
    store.GetString("MoneyStr");
    store.GetFloat("CurMultiplier");
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
    if (entry.path().filename().string().starts_with(file.filename().string()))
      std::filesystem::remove(entry.path(), ec);
  return 0;
}
