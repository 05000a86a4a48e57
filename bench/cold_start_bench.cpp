// Start of the app from exec to exit after its first frame, headless (target: 25 ms) and in a
// 540 x 960 window (target: 250 ms; SDL's dummy video driver when there is no display), with the
// peak memory of the process ("peak_MB", targets: 20 MB headless, 100 MB windowed).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the hub with `args`; false when it fails. `peakKb` grows to the child's peak memory.
bool RunHub(const std::vector<std::string>& args, long& peakKb) {
  std::vector<std::string> all{std::string(HUB_BINARY_DIR) + "/app/hub"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  peakKb = std::max(peakKb, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state, std::vector<std::string> args) {
  setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
  setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  const fs::path data = fs::temp_directory_path() / "hub_cold_start_bench";
  args.insert(args.end(), {"--frames", "1", "--size", "540x960", "--data-dir", data.string()});
  long peakKb = 0;
  for (auto _ : state)
    if (!RunHub(args, peakKb)) state.SkipWithError("hub failed");
  state.counters["peak_MB"] = double(peakKb) / 1024;
  fs::remove_all(data);
}

void BM_ColdStartOneFrame(benchmark::State& state) { ColdStart(state, {"--headless"}); }
BENCHMARK(BM_ColdStartOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartWindowed(benchmark::State& state) { ColdStart(state, {}); }
BENCHMARK(BM_ColdStartWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
