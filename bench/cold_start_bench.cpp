// Cold start of the app: `hub --headless --frames 1` from exec to exit (target: under 150 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_ColdStartOneFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / "hub_cold_start_bench";
  const std::string command = std::string("HUB_MONEY_KEY='DEV-ONLY-money-key-not-for-prod!' ") +
                              "HUB_ADS_APP_KEY=deadbeef0 " + HUB_BINARY_DIR +
                              "/app/hub --headless --frames 1 --data-dir " + data.string() +
                              " >/dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("hub failed");
  fs::remove_all(data);
}
BENCHMARK(BM_ColdStartOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
