#pragma once
// Runs simulated players on the hub's own code, headless, day by day, and sums what they earn.
// Every player has a data folder of their own, so the state a start leaves is what the next
// start finds, as on a phone.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/sim/sim_bot.h"

namespace sim {

// The kinds the simulator knows, by name: "casual", "daily", "grinder".
const std::vector<PlayerKind>& KnownKinds();

struct SimOptions {
  int players = 10;
  int days = 7;
  uint64_t seed = 1;
  std::vector<PlayerKind> kinds;                      // players take the kinds in turn
  std::filesystem::path workDir;                      // the players' data folders go here
  std::function<void(int done, int total)> progress;  // after each player-day
};

// What one kind of player earned, summed over its players and days.
struct KindFigures {
  PlayerKind kind;
  int players = 0;
  Earnings earned;
  long long levels = 0;           // sum of the levels reached at the end
  std::vector<double> balance;    // mean money balance at the end of each day
  int reachedThreshold = 0;       // players whose balance reached the withdrawal threshold
  long long daysToThreshold = 0;  // summed over those players (day 1 = the first day)
};

struct SimReport {
  int days = 0;
  std::vector<KindFigures> kinds;
  int startsCutOff = 0;  // starts whose bot was not done in time (a stuck screen)
};

// The money balance from which a player may ask for a withdrawal.
inline constexpr double kWithdrawalThreshold = 10.0;

// Where the players' folders go unless told: scratch, so in memory where the system has a
// folder for that (/dev/shm), else the temporary folder.
std::filesystem::path DefaultWorkDir();

// Runs the simulation; the error (a failed start) lands in `error` and stops it.
SimReport RunSimulation(const SimOptions& options, std::string& error);

// The report per player-day and kind: a table for the terminal, and CSV.
std::string ReportTable(const SimReport& report);
std::string ReportCsv(const SimReport& report);
// A PNG chart of the mean money balance over the days, one line per kind.
bool SaveBalanceChart(const SimReport& report, const std::string& path);

}  // namespace sim
