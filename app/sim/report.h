#pragma once
// A run's figures per player-day and kind, worked out from its players' records: a table for
// the terminal and a CSV file. The CSV file carries the run's settings and every player's record
// too, so the files of a run's shards merge into exactly the file of the whole run.
#include <optional>
#include <string>
#include <vector>

#include "app/sim/simulator.h"

namespace app::sim {

// The money balance from which a player may ask for a withdrawal.
inline constexpr double kWithdrawalThreshold = 10.0;

// The 10th, 50th and 90th percentiles of some figures (0 for none).
struct Spread {
  double p10 = 0, p50 = 0, p90 = 0;
};
Spread SpreadOf(std::vector<double> values);

// What one kind of player did, summed over its players.
struct KindFigures {
  PlayerKind kind;
  int players = 0;
  Earnings earned;
  long long levels = 0;             // sum of the levels reached at the end
  double appSeconds = 0;
  std::vector<double> balance;      // mean money balance at the end of each day
  std::vector<Spread> balanceSpread;  // its percentiles over the kind's players
  // Per day, summed over the kind's players: ad revenue, money accrued, money withdrawn.
  std::vector<double> revenue, accrued, withdrawn;
  std::vector<double> daysToThreshold;   // of the players whose balance reached it (day 1 first)
  std::vector<double> daysToWithdrawal;  // of the players who withdrew, to their first request
  double Revenue() const;
  double Accrued() const;
  int playerDays(int days) const { return players * days; }
};

struct Report {
  RunSettings settings;
  std::vector<KindFigures> kinds;
  int startsCutOff = 0;  // starts whose bot was not done in time (a stuck screen)
};

// The ad revenue of one player-day at these prices.
double AdRevenue(const PlayerDay& day, const AdPrices& prices);

Report Summarize(const SimRun& run);
std::string ReportTable(const Report& report);
std::string ReportCsv(const SimRun& run);

// The run in a CSV file written by ReportCsv; a failure saying why when it is not one.
platform::Result<SimRun> ParseCsv(const std::string& text);
// The whole run from the runs of all its shards (each once, of the same settings); a failure
// saying why otherwise.
platform::Result<SimRun> Merge(std::vector<SimRun> shards);

}  // namespace app::sim
