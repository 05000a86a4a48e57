#pragma once
// Runs simulated players on the hub's own code, headless, day by day, and records what each
// one earned, watched and withdrew. Every player has a data folder and settings of their own
// (the settings kept in memory: the folder is thrown away at the end), so the state a start
// leaves is what the next start finds, as on a phone; a player's figures depend only on
// the seed and the player's number, so any share of the players can run anywhere.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/sim/sim_bot.h"
#include "platform/util/date_time.h"
#include "platform/util/result.h"

namespace app::sim {

// The kinds the simulator knows, by name: "casual", "daily", "grinder".
const std::vector<PlayerKind>& KnownKinds();
// The known kind of that name; nullptr when there is none.
const PlayerKind* FindKind(const std::string& name);

// The share of the players one process runs: those whose number leaves `index` over `count`
// (players 0, N, 2N... in shard 0 of N). Shard 0 of 1 is the whole run.
struct Shard {
  int index = 0, count = 1;
  bool Has(int player) const { return player % count == index; }
  std::string ToString() const { return std::to_string(index) + "/" + std::to_string(count); }
};

// What the operator is paid for the ads, in dollars per thousand impressions, and how often the
// bottom banner shows a new ad while the app runs.
struct AdPrices {
  double interstitial = 10, rewarded = 15, banner = 0.5;
  double bannerRefreshSeconds = 30;
};

// What a run is: the figures depend on these alone.
struct RunSettings {
  int players = 10;
  int days = 7;
  uint64_t seed = 1;
  std::vector<PlayerKind> kinds;  // players take the kinds in turn
  Shard shard;
  AdPrices prices;
  const PlayerKind& KindOf(int player) const { return kinds[size_t(player) % kinds.size()]; }
};

// One player's day.
struct PlayerDay {
  double balance = 0;      // the money balance at the end of the day
  double accrued = 0;      // money paid into the wallet that day, whatever the source
  double withdrawn = 0;    // money taken out by accepted withdrawal requests
  int interstitials = 0, videos = 0;
  double appSeconds = 0;   // the app's running time (the banner shows all along)
};

// One player's whole run.
struct PlayerRecord {
  int player = 0;
  Earnings earned;  // summed over the run
  int level = 0;    // reached at the end
  int startsCutOff = 0;
  std::vector<PlayerDay> days;
};

// A run's settings and the records of the players it ran, in the order of their numbers.
struct SimRun {
  RunSettings settings;
  std::vector<PlayerRecord> players;
};

// One app start of a player of `kind` whose data folder is `dataDir`, at `clock`, on the settings
// bound to Prefs (the player's, left there by their last start): the hub's own start-up, then
// the bot until it is done (else `cutOff` counts one more). What the start earned
// and withdrew is added to `earned`; a failure saying why when the app cannot start.
platform::Result<> PlayStart(const PlayerKind& kind, const std::filesystem::path& dataDir,
                             platform::DateTime clock, uint64_t seed, Earnings& earned,
                             double& appSeconds, int& cutOff);

// Asks a run to stop after the player-day under way (safe in a signal handler): it then removes
// its scratch folder and fails with "interrupted".
void RequestStop();
bool StopRequested();

// The folder the run's scratch folder is made in unless told: in memory where the system has a
// folder for that (/dev/shm), else the temporary folder.
std::filesystem::path DefaultWorkDir();

// Runs the players of `settings.shard`. Their data folders go in a fresh folder made inside
// `workDir` (made too when missing), removed at the end; nothing else there is touched.
// `progress` is called after each player-day. A failed start or no scratch folder stops the run
// with a failure saying so.
platform::Result<SimRun> RunSimulation(const RunSettings& settings,
                                       const std::filesystem::path& workDir,
                                       const std::function<void()>& progress);

}  // namespace app::sim
