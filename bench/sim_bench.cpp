// The economy simulator's pace: a small run of every kind of player (tournaments and all) on
// the hub's own code, in simulated player-days per minute ("player_days_per_min"): on one core
// (target: 8,000), and in J processes at once (target: 0.8 x J times the one core's pace, up to
// the cores there are).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/sim/jobs.h"
#include "app/sim/simulator.h"
#include "platform/util/clock.h"
#include "platform/util/log.h"

namespace {

void RunPlayerDays(benchmark::State& state, int players, int jobs) {
  setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
  setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
  platform::log::SetQuiet(true);
  app::sim::RunSettings settings;
  settings.players = players;
  settings.days = 2;
  settings.seed = 1;
  settings.kinds = app::sim::KnownKinds();
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto run = jobs > 1 ? app::sim::RunInJobs(settings, jobs, app::sim::DefaultWorkDir(), {})
                        : app::sim::RunSimulation(settings, app::sim::DefaultWorkDir(), {});
    if (!run) state.SkipWithError(run.error().c_str());
    benchmark::DoNotOptimize(run);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  const double playerDays = double(settings.players) * settings.days * double(state.iterations());
  state.counters["player_days_per_min"] = playerDays * 60 / took.count();
  platform::log::SetQuiet(false);
  platform::Clock::UseSystem();  // the runs set the wall clock; later benchmarks read the real one
}

void BM_HubSimPlayerDays(benchmark::State& state) { RunPlayerDays(state, 6, 1); }
BENCHMARK(BM_HubSimPlayerDays)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Four processes, four times the players: the pace four cores give.
void BM_HubSimJobs(benchmark::State& state) { RunPlayerDays(state, 24, int(state.range(0))); }
BENCHMARK(BM_HubSimJobs)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
