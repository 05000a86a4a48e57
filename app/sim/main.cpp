// hub-sim: the economy simulator. Simulated players play the hub headless on its own code for
// a number of days; the figures per player-day and kind (tickets, money, ad revenue, payouts,
// margin) go to the terminal, and on request to a CSV file and PNG charts. `hub-sim merge`
// puts the CSV files of a run's shards together.
#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/charts.h"
#include "app/sim/jobs.h"
#include "app/sim/report.h"
#include "app/sim/simulator.h"
#include "platform/util/log.h"
#include "platform/util/version.h"

namespace {

constexpr const char* kAbout =
    "The economy simulator: simulated players (taking the kinds in turn) play the hub headless on "
    "its own code, day by day, and the run reports per player-day and kind the tickets and money "
    "earned by source, the ads watched, the ad revenue they bring at the given prices, the money "
    "accrued to the players, the withdrawals they request (from $10, as the profile allows) and "
    "the margin. The same settings give the same figures byte for byte.";

constexpr const char* kFooter = R"(
Kinds: casual (1 app start a day, 2 missions, wins 45%, no videos, no tournaments), daily (3
starts, 2 missions, 60%, videos, 1 tournament a start), grinder (6 starts, 4 missions, 75%,
videos, 2 tournaments).

Ad prices are assumptions unless you give yours: eCPM in dollars per thousand impressions; the
banner counts one impression per refresh while the app runs.

Across cores and machines: --jobs J runs J processes here; --shard K/N runs only the players
K, K+N, K+2N... (K from 0), with the same figures they have in the whole run, so N machines (a
batch scheduler's array job) each run one shard with --csv, and
  hub-sim merge shard-*.csv --csv run.csv
writes exactly the whole run's CSV file and prints its report.

Needs HUB_MONEY_KEY and HUB_ADS_APP_KEY as the hub does (scripts/sim sets development ones). The
players' data folders go in a fresh folder inside --work-dir (default /dev/shm, else the
temporary folder), which is removed at the end, or when the run is stopped (Ctrl-C, SIGTERM);
nothing else there is touched.
A progress bar shows on a terminal; elsewhere a line every ten seconds (standard error).)";

// A failed open leaves the stream in a failed state, so the write does nothing and the result is
// false. Binary mode keeps the line ends as they are in the text.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

platform::Result<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // These iterators read the file's buffer directly and leave the stream's state alone, so the
  // test below catches a file that did not open, while an empty file gives an empty text.
  std::string text{std::istreambuf_iterator<char>(in), {}};
  if (!in && !in.eof()) return platform::Fail("cannot read it");
  return text;
}

// Shows how far a run is: a bar redrawn in place on a terminal, else a line every ten seconds.
class Progress {
 public:
  // The terminal test is on standard error, where the progress goes, so the report on standard
  // output can be redirected and the bar still shows. The clock starts at construction, so build
  // this just before the run or the pace comes out too low.
  explicit Progress(int total) : total_(total), terminal_(isatty(STDERR_FILENO)) {}
  void Step() {
    ++done_;
    const auto now = std::chrono::steady_clock::now();
    // Most steps print nothing: a step shows only when the interval since the last shown one is
    // over. The last step is exempt, so the display ends at the full count.
    if (done_ < total_ && now - shown_ < (terminal_ ? kBarEvery : kLineEvery)) return;
    shown_ = now;
    const double minutes = std::chrono::duration<double>(now - began_).count() / 60;
    // The pace is the mean since the start, not the recent speed: 50 player-days done in 30
    // seconds is 100 a minute, and with 150 still to do that leaves 1.5 minutes. With no time
    // elapsed the pace is 0, and the time left is then shown as 0 instead of dividing by it.
    const double pace = minutes > 0 ? done_ / minutes : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%d/%d player-days, %.0f a minute, %.1f min left", done_,
                  total_, pace, pace > 0 ? (total_ - done_) / pace : 0);
    if (!terminal_) {
      std::cerr << "hub-sim: " << line << "\n" << std::flush;
      return;
    }
    constexpr int kWidth = 30;
    // Multiplied before the integer division, which would otherwise give 0 until the end: 45 of
    // 100 fills 30 * 45 / 100 = 13 cells. A total of 0 counts as full.
    const int filled = total_ ? kWidth * done_ / total_ : kWidth;
    // The carriage return draws over the previous bar, and the spaces at the end cover what is
    // left of a slightly longer line. The newline comes only with the last step, so that later
    // messages start on a line of their own.
    std::cerr << "\r[" << std::string(size_t(filled), '#')
              << std::string(size_t(kWidth - filled), ' ') << "] " << line << "   "
              << (done_ == total_ ? "\n" : "") << std::flush;
  }

 private:
  static constexpr std::chrono::milliseconds kBarEvery{200}, kLineEvery{10'000};
  int total_, done_ = 0;
  bool terminal_;
  // Members are initialized in the order declared, so shown_ can copy began_. The first progress
  // therefore appears one interval after the start, unless the run is done sooner.
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now(), shown_ = began_;
};

// Paths of the files to write; an empty path means that output was not asked for.
struct Outputs {
  std::string csv, chart, moneyChart;
};

// The options write into the given object when the command line is parsed, so it must outlive the
// parse. It is called for the plain run and for the merge, each with an object of its own.
void AddOutputs(CLI::App& app, Outputs& out) {
  app.add_option("--csv", out.csv, "write the figures, the settings and every player's record");
  app.add_option("--chart", out.chart, "draw the balance by day (median, 10th-90th band) as PNG");
  app.add_option("--money-chart", out.moneyChart,
                 "draw revenue against money accrued and withdrawn to date as PNG");
}

// Prints the run's report and writes what was asked for; the exit code.
int Finish(const app::sim::SimRun& run, const Outputs& out) {
  // The table and the charts share this one summary. The CSV file is made from the run itself, as
  // it also holds every player's record.
  const app::sim::Report report = app::sim::Summarize(run);
  if (report.startsCutOff)
    std::cerr << "hub-sim: warning: " << report.startsCutOff
              << " app starts were cut off before their player was done\n";
  std::cout << app::sim::ReportTable(report);
  int code = 0;
  // A file that cannot be written sets the exit code to 1 but does not stop the others from being
  // tried.
  auto fail = [&](const std::string& path) {
    std::cerr << "hub-sim: cannot write " << path << "\n";
    code = 1;
  };
  if (!out.csv.empty() && !WriteText(out.csv, app::sim::ReportCsv(run))) fail(out.csv);
  if (!out.chart.empty() && !app::sim::SaveBalanceChart(report, out.chart)) fail(out.chart);
  if (!out.moneyChart.empty() && !app::sim::SaveMoneyChart(report, out.moneyChart))
    fail(out.moneyChart);
  return code;
}

int Merge(const std::vector<std::string>& files, const Outputs& out) {
  std::vector<app::sim::SimRun> shards;
  for (const std::string& file : files) {
    auto text = ReadText(file);
    // A read error is passed on as if parsing had failed, so one branch below reports both with
    // the file's name.
    auto run = text ? app::sim::ParseCsv(*text) : platform::Fail(text.error());
    if (!run) {
      std::cerr << "hub-sim: " << file << ": " << run.error() << "\n";
      return 1;
    }
    shards.push_back(std::move(*run));
  }
  auto whole = app::sim::Merge(std::move(shards));
  if (!whole) {
    std::cerr << "hub-sim: " << whole.error() << "\n";
    return 1;
  }
  return Finish(*whole, out);
}

// As CLI11 expects of a validator, it returns an empty text for a good value and the message
// otherwise. A kind may be named twice: in casual,casual,daily two of every three players are
// casual, in two separate columns.
std::string CheckKinds(const std::string& text) {
  std::stringstream list(text);
  int count = 0;
  for (std::string name; std::getline(list, name, ','); ++count)
    if (!app::sim::FindKind(name)) return "unknown kind: " + name;
  return count ? "" : "no kinds";
}

std::string CheckShard(const std::string& text) {
  int index = 0, count = 0;
  char end = 0;
  // The extra %c is there to catch trailing text: 1/4 converts two items and passes, 1/4x converts
  // three and is refused. 4/4 is refused too, as K counts from 0.
  if (std::sscanf(text.c_str(), "%d/%d%c", &index, &count, &end) != 2 || count < 1 || index < 0 ||
      index >= count)
    return "a shard is K/N with 0 <= K < N";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  app::sim::RunSettings settings;
  std::string kinds = "casual,daily,grinder", shard = "0/1";
  std::string workDir = app::sim::DefaultWorkDir().string();
  int jobs = 1;
  Outputs out, mergeOut;
  std::vector<std::string> mergeFiles;

  CLI::App app{kAbout, "hub-sim"};
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("hub-sim ") + platform::Version());
  app.add_option("--players", settings.players, "simulated players")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  app.add_option("--days", settings.days, "days each plays")
      ->check(CLI::Range(1, 3650))
      ->capture_default_str();
  app.add_option("--seed", settings.seed, "the run's seed")->capture_default_str();
  app.add_option("--kinds", kinds, "the kinds of player, taken in turn")
      ->check(CLI::Validator(CheckKinds, "KIND,..."))
      ->capture_default_str();
  AddOutputs(app, out);
  app.add_option("--work-dir", workDir, "where the run makes its scratch folder")
      ->capture_default_str();
  app.add_option("--shard", shard, "run only shard K of N (K from 0)")
      ->check(CLI::Validator(CheckShard, "K/N"))
      ->capture_default_str();
  app.add_option("--jobs", jobs, "processes to run at once on this machine")
      ->check(CLI::Range(1, 1024))
      ->capture_default_str();
  app.add_option("--ecpm-interstitial", settings.prices.interstitial,
                 "$ per 1000 interstitials (assumed)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--ecpm-rewarded", settings.prices.rewarded,
                 "$ per 1000 rewarded videos (assumed)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--ecpm-banner", settings.prices.banner, "$ per 1000 banner impressions (assumed)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // Must be above zero, because the ad revenue divides the app's running time by it.
  app.add_option("--banner-refresh", settings.prices.bannerRefreshSeconds,
                 "seconds a banner ad shows before the next (assumed)")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  CLI::App* merge = app.add_subcommand(
      "merge", "put the CSV files of all of a run's shards together into the whole run's");
  merge->add_option("files", mergeFiles, "the shards' CSV files")
      ->required()
      ->check(CLI::ExistingFile);
  // The subcommand has its own outputs, so a --csv given after merge lands in mergeOut and leaves
  // out untouched.
  AddOutputs(*merge, mergeOut);
  try {
    // Success derives from ParseError in CLI11, so its handler has to come first, or --help would
    // be reported as an error. Bad options exit with 2, a failed run or merge with 1.
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help, --version
  } catch (const CLI::ParseError& e) {
    std::cerr << "hub-sim: " << e.what() << "\nRun with --help for the options.\n";
    return 2;
  }

  platform::log::SetQuiet(true);
  // True only when the subcommand was given. A merge ends here and needs none of the run's
  // settings or signal handlers.
  if (*merge) return Merge(mergeFiles, mergeOut);
  std::stringstream kindList(kinds);
  // The validator has already looked up every name given, so the pointer can be dereferenced. The
  // order is kept because it decides which player is of which kind.
  for (std::string name; std::getline(kindList, name, ',');)
    settings.kinds.push_back(*app::sim::FindKind(name));
  std::sscanf(shard.c_str(), "%d/%d", &settings.shard.index, &settings.shard.count);

  // Ctrl-C or a scheduler's stop: the run ends after its player-day and removes its folder.
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { app::sim::RequestStop(); });
  // Counts only this shard's players: with 10 players, 3 days and shard 1/4, players 1, 5 and 9
  // make 9 player-days. It must match the calls to Step, as the bar ends its line when the count
  // reaches the total.
  int total = 0;
  for (int p = 0; p < settings.players; ++p) total += settings.shard.Has(p) ? settings.days : 0;
  Progress progress(total);
  // Either way the steps are counted in this process: with several jobs the children send a byte
  // per player-day and the callback runs here.
  auto run = jobs > 1 ? app::sim::RunInJobs(settings, jobs, workDir, [&] { progress.Step(); })
                      : app::sim::RunSimulation(settings, workDir, [&] { progress.Step(); });
  if (!run) {
    std::cerr << "hub-sim: " << run.error() << "\n";
    return 1;
  }
  const int code = Finish(*run, out);
  SDL_Quit();
  return code;
}
