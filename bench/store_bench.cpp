// Settings store: reads from the in-memory copy, writes through to SQLite (WAL) in a temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/util/files.h"
#include "platform/util/log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A store file in a fresh temporary folder, removed with the object.
struct TempStore {
  TempStore() {
    log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "hub-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    store = std::make_unique<SettingsStore>(dir / SettingsStore::kFileName);
  }
  ~TempStore() {
    store.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<SettingsStore> store;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("GameKey" + std::to_string(i) + "Mission");
  return keys;
}

void BM_StoreReadInt(benchmark::State& state) {
  TempStore t;
  const auto keys = Keys(100);
  for (size_t i = 0; i < keys.size(); ++i) t.store->SetInt(keys[i], int(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.store->GetInt(keys[i], -1));
    i = (i + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreReadInt);

// Opening a played store (30 values), as every start does: the checks, the rows read into the
// cache and the copy kept as the last good one.
void BM_StoreOpenPlayed(benchmark::State& state) {
  TempStore t;
  for (int i = 0; i < 30; ++i) t.store->SetInt("GameKey" + std::to_string(i), i);
  t.store.reset();
  for (auto _ : state) SettingsStore opened(t.dir / SettingsStore::kFileName);
}
BENCHMARK(BM_StoreOpenPlayed)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first start's open: a new file, its identity written and checkpointed into it.
void BM_StoreOpenFirst(benchmark::State& state) {
  TempStore t;
  t.store.reset();
  const fs::path file = t.dir / SettingsStore::kFileName;
  for (auto _ : state) {
    { SettingsStore opened(file); }
    state.PauseTiming();
    for (const char* suffix : {"", "-wal", "-shm", ".last-good"})
      fs::remove(file.string() + suffix);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StoreOpenFirst)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreReadString(benchmark::State& state) {
  TempStore t;
  t.store->SetString("MoneyStr", "XB0NYi9BUTlA+KXMOMDGpw==");
  for (auto _ : state) benchmark::DoNotOptimize(t.store->GetString("MoneyStr"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreReadString);

void BM_StoreWriteInt(benchmark::State& state) {
  TempStore t;
  const auto keys = Keys(20);
  int value = 0;
  for (auto _ : state) {
    t.store->SetInt(keys[size_t(value) % keys.size()], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWriteInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreWriteString(benchmark::State& state) {
  TempStore t;
  std::string money = "XB0NYi9BUTlA+KXMOMDGpw==";
  // A different text each time: SQLite skips rewriting a row whose bytes did not change.
  int n = 0;
  for (auto _ : state) {
    money[0] = char('A' + n++ % 26);
    t.store->SetString("MoneyStr", money);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWriteString)->Unit(benchmark::kMicrosecond)->UseRealTime();

// For comparison, the way many engines keep player preferences: every write rewrites the whole
// file of all keys (here 100 "key=value" lines, written safely through a temporary file).
void BM_WholeFileStoreWrite(benchmark::State& state) {
  TempStore t;
  std::map<std::string, std::string> values;
  for (const auto& key : Keys(100)) values[key] = "0";
  const auto keys = Keys(20);
  const fs::path file = t.dir / "prefs.txt";
  int value = 0;
  for (auto _ : state) {
    values[keys[size_t(value) % keys.size()]] = std::to_string(value);
    ++value;
    std::string text;
    for (const auto& [key, v] : values) text += key + "=" + v + "\n";
    files::WriteBytes(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeFileStoreWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
