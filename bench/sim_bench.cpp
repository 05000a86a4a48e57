// The economy simulator's pace: a small run of every kind of player (two of each for two days,
// tournaments and all) on the hub's own code, in simulated player-days per minute of one core
// ("player_days_per_min", target: 1,000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim/simulator.h"
#include "platform/util/clock.h"
#include "platform/util/log.h"

namespace {

void BM_HubSimPlayerDays(benchmark::State& state) {
  setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
  setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
  platform::log::SetQuiet(true);
  sim::SimOptions options;
  options.players = 6;
  options.days = 2;
  options.seed = 1;
  options.kinds = sim::KnownKinds();
  options.workDir = sim::DefaultWorkDir().concat("-bench");
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::string error;
    sim::SimReport report = sim::RunSimulation(options, error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(report);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::filesystem::remove_all(options.workDir);
  const double playerDays = double(options.players) * options.days * double(state.iterations());
  state.counters["player_days_per_min"] = playerDays * 60 / took.count();
  platform::log::SetQuiet(false);
  platform::Clock::UseSystem();  // the runs set the wall clock; later benchmarks read the real one
}
BENCHMARK(BM_HubSimPlayerDays)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
