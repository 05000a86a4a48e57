#pragma once
// A run split over processes on this machine: each runs a share of the players in a process of
// its own (the hub's code keeps one app per process) and hands its records back.
#include <filesystem>
#include <functional>
#include <string>

#include "app/sim/simulator.h"

namespace app::sim {

// Runs `settings` in `jobs` processes (the players of its shard split among them) and puts their
// records together as one run of that shard would give them. `progress` is called in this
// process after each player-day of any of them.
platform::Result<SimRun> RunInJobs(const RunSettings& settings, int jobs,
                                   const std::filesystem::path& workDir,
                                   const std::function<void()>& progress);

}  // namespace app::sim
