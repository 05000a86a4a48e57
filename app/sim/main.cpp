// hub-sim: the economy simulator. Simulated players play the hub headless on its own code for
// a number of days; the figures per player-day and kind go to the terminal, and on request to a
// CSV file and a PNG chart of the money balance over the days.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "platform/util/log.h"

namespace {

constexpr const char* kUsage =
    "usage: hub-sim --players N --days D --seed S [--kinds casual,daily,grinder]\n"
    "               [--csv FILE] [--chart FILE] [--work-dir DIR]\n"
    "  runs N simulated players (taking the kinds in turn) for D days on the hub's own code\n";

// An empty csv or chart path means that output was not asked for.
struct Options {
  sim::SimOptions sim;
  std::string csv, chart;
};

// Both bounds are inclusive. stoll throws on text without a number and on overflow, which the
// catch turns into false; used catches trailing characters, as in "10x", where it is 2 of 3.
bool ParseCount(const std::string& text, long long low, long long high, long long& out) {
  try {
    size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size() && out >= low && out <= high;
  } catch (const std::exception&) {
    return false;
  }
}

// Names are appended in the order given and repeats are kept, so "casual,casual,daily" gives three
// entries. An unknown name or an empty list is refused.
bool ParseKinds(const std::string& text, std::vector<sim::PlayerKind>& out) {
  std::stringstream list(text);
  for (std::string name; std::getline(list, name, ',');) {
    bool found = false;
    for (const auto& kind : sim::KnownKinds())
      if (kind.name == name) out.push_back(kind), found = true;
    if (!found) return false;
  }
  return !out.empty();
}

// Reads the arguments as pairs of option and value. A value that fails its check makes its branch
// false, so control falls through to the last else: "--days 0" ends as "bad option --days 0". When
// a path or count is given twice, the later one wins.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  o.sim.workDir = sim::DefaultWorkDir();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return error = a + " wants a value", std::nullopt;
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--players" && ParseCount(v, 1, 1'000'000, n))
      o.sim.players = int(n);
    else if (a == "--days" && ParseCount(v, 1, 3650, n))
      o.sim.days = int(n);
    else if (a == "--seed" && ParseCount(v, 0, (1ll << 62), n))
      o.sim.seed = uint64_t(n);
    else if (a == "--kinds" && ParseKinds(v, o.sim.kinds))
      continue;
    else if (a == "--csv")
      o.csv = v;
    else if (a == "--chart")
      o.chart = v;
    else if (a == "--work-dir")
      o.sim.workDir = v;
    else
      return error = "bad option " + a + " " + v, std::nullopt;
  }
  if (o.sim.kinds.empty()) o.sim.kinds = sim::KnownKinds();
  return o;
}

// A bar on the terminal's error stream, redrawn in place.
void ShowProgress(int done, int total) {
  constexpr int kWidth = 40;
  // Whole-number division rounds down: 25 of 100 fills 10 of the 40 places. A total of 0 shows a
  // full bar instead of dividing by zero.
  int filled = total ? kWidth * done / total : kWidth;
  std::cerr << "\r[" << std::string(size_t(filled), '#')
            << std::string(size_t(kWidth - filled), ' ') << "] " << done << "/" << total
            << " player-days" << (done == total ? "\n" : "") << std::flush;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

}  // namespace

// Exits with 2 for bad options, 1 when the simulation or an output file fails, and 0 otherwise.
int main(int argc, char** argv) {
  std::string error;
  auto options = Parse({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "hub-sim: " << error << "\n" << kUsage;
    return 2;
  }
  platform::log::SetQuiet(true);
  // The bar redraws itself with carriage returns, which would clutter a redirected error stream,
  // so it is set only for a terminal.
  if (isatty(STDERR_FILENO)) options->sim.progress = ShowProgress;
  sim::SimReport report = sim::RunSimulation(options->sim, error);
  // Comes before the error check, so a failed run also has its work directory removed.
  std::filesystem::remove_all(options->sim.workDir);
  if (!error.empty()) {
    std::cerr << "hub-sim: " << error << "\n";
    return 1;
  }
  // Only a warning: the figures are still printed and the exit code does not change.
  if (report.startsCutOff)
    std::cerr << "hub-sim: warning: " << report.startsCutOff
              << " app starts were cut off before their player was done\n";
  std::cout << sim::ReportTable(report);
  // The two files are independent: if the CSV cannot be written, the chart is still tried, and
  // code remembers the failure.
  int code = 0;
  if (!options->csv.empty() && !WriteText(options->csv, sim::ReportCsv(report))) {
    std::cerr << "hub-sim: cannot write " << options->csv << "\n";
    code = 1;
  }
  if (!options->chart.empty() && !sim::SaveBalanceChart(report, options->chart)) {
    std::cerr << "hub-sim: cannot write " << options->chart << "\n";
    code = 1;
  }
  SDL_Quit();
  return code;
}
