// The share of one core the hub takes while the player looks at it, in a 540 x 960 window with
// the software renderer at 60 frames a second: as a player first sees it (the lotto not picked
// yet, its small "PICK THE NUMBERS!" animation running; target 6%) and still (the numbers picked;
// target 4%). Needs a display: run under Xvfb (`xvfb-run scripts/bench ...`). The share is the
// processor time of a long run less a short one over the wall time between them, so the start
// does not count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/spawn_hub.h"


namespace {

namespace fs = std::filesystem;

// Picks the lotto's numbers in `data`, headless, so the hub opens still.
bool PickTheNumbers(const fs::path& data, const std::string& clock) {
  const fs::path script = data / "pick.script";
  std::ofstream(script) << "frames 3\ntap LottoButton\nwait 0.5\n"
                           "tap PickNumberBut(4)\ntap PickNumberBut(8)\ntap PickNumberBut(15)\n"
                           "tap PickNumberBut(16)\ntap PickNumberBut(23)\ntap PickNumberBut(42)\n"
                           "tap ConfirmBut\nframes 2\ntap HideLottoUi\nwait 0.5\n"
                           "expect-text ButtonText You picked the numbers\n";
  return bench::SpawnHub({"--headless", "--fast", "--clock", clock, "--data-dir", data.string(), "--script",
                 script.string()})
      .ok;
}

void BM_HubIdleCoreShare(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under Xvfb");
    return;
  }
  setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
  setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
  const bool still = state.range(0) == 1;
  const std::string clock = "2026-03-06T12:00:00Z";
  const fs::path data = fs::temp_directory_path() / "hub_idle_cpu_bench";
  fs::remove_all(data);
  fs::create_directories(data);
  if (still && !PickTheNumbers(data, clock)) {
    state.SkipWithError("could not pick the numbers");
    return;
  }
  auto window = [&](int frames) {
    return bench::SpawnHub({"--software", "--size", "540x960", "--clock", clock, "--data-dir", data.string(),
                   "--frames", std::to_string(frames)});
  };
  double share = 0;
  for (auto _ : state) {
    bench::HubRun shortRun = window(30), longRun = window(150);
    if (!shortRun.ok || !longRun.ok) {
      state.SkipWithError("hub failed");
      break;
    }
    share =
        (longRun.cpuSeconds - shortRun.cpuSeconds) / (longRun.wallSeconds - shortRun.wallSeconds);
  }
  state.counters["core_percent"] = 100 * share;
  fs::remove_all(data);
}
// Arg 0: the hub as first seen; 1: the still hub.
BENCHMARK(BM_HubIdleCoreShare)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
