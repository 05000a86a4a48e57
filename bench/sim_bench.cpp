// The economy simulator's pace: a small run of every kind of player (tournaments and all) on
// the hub's own code, in simulated player-days per minute ("player_days_per_min"): on one core
// (target: 8,000), and in J processes at once (target: 0.8 x J times the one core's pace, up to
// the cores there are). The built hub-sim runs as a user runs it (its own allocator and all).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/spawn_hub.h"

namespace {

void RunPlayerDays(benchmark::State& state, int players, int jobs) {
  setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
  setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
  constexpr int kDays = 2;
  double took = 0;
  for (auto _ : state) {
    bench::HubRun run = bench::SpawnHub({"--players", std::to_string(players), "--days",
                                         std::to_string(kDays), "--seed", "1", "--jobs",
                                         std::to_string(jobs)},
                                        "hub-sim");
    if (!run.ok) state.SkipWithError("hub-sim failed");
    took += run.wallSeconds;
  }
  const double playerDays = double(players) * kDays * double(state.iterations());
  state.counters["player_days_per_min"] = playerDays * 60 / took;
}

void BM_HubSimPlayerDays(benchmark::State& state) { RunPlayerDays(state, 6, 1); }
BENCHMARK(BM_HubSimPlayerDays)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Four processes, four times the players: the pace four cores give.
void BM_HubSimJobs(benchmark::State& state) { RunPlayerDays(state, 24, int(state.range(0))); }
BENCHMARK(BM_HubSimJobs)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
