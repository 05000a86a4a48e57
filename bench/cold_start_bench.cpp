// Start of the app from exec to exit after its first frame, headless (target: 25 ms) and in a
// 540 x 960 window (target: 250 ms; the real video driver when DISPLAY is set, for example under
// Xvfb, else SDL's dummy driver), with the peak memory of the process ("peak_MB", targets: 20 MB
// headless, 100 MB windowed). Also each game's scene opened in a fresh process, headless: start,
// load and its first frame (target: 15 ms), as a player meets it the first time; and the very
// first start, which makes the store (target: twice a later start). And the share of a core a
// windowed hub takes in front and out of sight ("core_percent", target under 1 out of sight).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/spawn_hub.h"


namespace {

namespace fs = std::filesystem;

// The kernel counts in a child's peak memory the pages it shared with its parent before its
// exec, so the hubs are started by a small process forked before the benchmarks grew this one.
class Starter {
 public:
  Starter() {
    setenv("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!", 1);
    setenv("HUB_ADS_APP_KEY", "deadbeef0", 1);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (pipe(requests_) != 0 || pipe(replies_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(requests_[1]);  // so that the parent's end closing ends the loop
      close(replies_[0]);
      Serve();
    }
    close(requests_[0]);
    close(replies_[1]);
  }
  ~Starter() {
    if (pid_ <= 0) return;
    close(requests_[1]);
    waitpid(pid_, nullptr, 0);
  }
  bool Run(const std::vector<std::string>& args, long& peakKb) {
    double cpuSeconds = 0;
    return Run(args, peakKb, cpuSeconds);
  }
  bool Run(const std::vector<std::string>& args, long& peakKb, double& cpuSeconds) {
    std::string line;
    for (auto& a : args) line += a + '\n';
    uint32_t size = uint32_t(line.size());
    Reply reply{};
    if (pid_ <= 0 || write(requests_[1], &size, sizeof size) != sizeof size ||
        write(requests_[1], line.data(), size) != ssize_t(size) ||
        read(replies_[0], &reply, sizeof reply) != sizeof reply)
      return false;
    peakKb = std::max(peakKb, reply.peakKb);
    cpuSeconds = reply.cpuSeconds;
    return reply.ok;
  }

 private:
  struct Reply {
    bool ok;
    long peakKb;
    double cpuSeconds;
  };
  [[noreturn]] void Serve() {
    for (uint32_t size = 0; read(requests_[0], &size, sizeof size) == sizeof size;) {
      std::string line(size, '\0');
      if (read(requests_[0], line.data(), size) != ssize_t(size)) break;
      std::vector<std::string> args;
      for (size_t at = 0, end; (end = line.find('\n', at)) != std::string::npos; at = end + 1)
        args.push_back(line.substr(at, end - at));
      Reply reply{};
      bench::HubRun run = bench::SpawnHub(args);
      reply.ok = run.ok;
      reply.peakKb = run.peakKb;
      reply.cpuSeconds = run.cpuSeconds;
      if (write(replies_[1], &reply, sizeof reply) != sizeof reply) break;
    }
    _exit(0);
  }
  int requests_[2] = {-1, -1}, replies_[2] = {-1, -1};
  pid_t pid_ = -1;
};
Starter starter;  // made before main, while this process is small

void ColdStart(benchmark::State& state, std::vector<std::string> args) {
  const fs::path data = fs::temp_directory_path() / "hub_cold_start_bench";
  args.insert(args.end(), {"--frames", "1", "--size", "540x960", "--data-dir", data.string()});
  long peakKb = 0;
  for (auto _ : state)
    if (!starter.Run(args, peakKb)) state.SkipWithError("hub failed");
  state.counters["peak_MB"] = double(peakKb) / 1024;
  fs::remove_all(data);
}

void BM_ColdStartOneFrame(benchmark::State& state) { ColdStart(state, {"--headless"}); }
BENCHMARK(BM_ColdStartOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartWindowed(benchmark::State& state) { ColdStart(state, {}); }
BENCHMARK(BM_ColdStartWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The very first start: the store is made and its first values written.
void BM_ColdStartFirstTime(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "hub_first_start_bench";
  const std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", data.string()};
  long peakKb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    state.ResumeTiming();
    if (!starter.Run(args, peakKb)) state.SkipWithError("hub failed");
  }
  fs::remove_all(data);
}
BENCHMARK(BM_ColdStartFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartInScene(benchmark::State& state) {
  ColdStart(state, {"--headless", "--scene", std::to_string(state.range(0))});
}
BENCHMARK(BM_ColdStartInScene)
    ->DenseRange(2, 17)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The share of one core the hub takes for 3 s on the demo screen (which animates every frame) in
// a window, in front (arg 0) or after its window lost the focus (arg 1: frames of no time, drawn
// not at all, ten a second). A run of its first second alone (the start, the window settled) is
// taken off both.
void BM_WindowCpuShare(benchmark::State& state) {
  const bool outOfSight = state.range(0) == 1;
  const fs::path data = fs::temp_directory_path() / "hub_cpu_share_bench";
  const fs::path settle = fs::temp_directory_path() / "hub_cpu_share_settle.txt";
  const fs::path measure = fs::temp_directory_path() / "hub_cpu_share_measure.txt";
  std::ofstream(settle) << "frames 60\n";
  std::ofstream(measure) << (outOfSight ? "frames 60\nfocus lost\nframes 30\n"
                                        : "frames 60\nframes 180\n");
  auto run = [&](const fs::path& script, long& peakKb, double& cpuSeconds) {
    return starter.Run({"--scene", "100", "--size", "540x960", "--data-dir", data.string(),
                        "--script", script.string()},
                       peakKb, cpuSeconds);
  };
  double shares = 0;
  long peakKb = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    double settleCpu = 0, measureCpu = 0;
    auto t0 = Clock::now();
    bool ok = run(settle, peakKb, settleCpu);
    auto t1 = Clock::now();
    ok = ok && run(measure, peakKb, measureCpu);
    auto t2 = Clock::now();
    if (!ok) {
      state.SkipWithError("hub failed");
      break;
    }
    const double wall = std::chrono::duration<double>((t2 - t1) - (t1 - t0)).count();
    state.SetIterationTime(wall);
    shares += wall > 0 ? (measureCpu - settleCpu) / wall : 0;
  }
  state.counters["core_percent"] = 100 * shares / double(std::max<int64_t>(state.iterations(), 1));
  fs::remove_all(data);
  fs::remove(settle);
  fs::remove(measure);
}
BENCHMARK(BM_WindowCpuShare)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

}  // namespace
