#include "app/sim/simulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "app/scene_registry.h"
#include "app/start_up.h"
#include "competitions/tournaments_manager.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/input/input_system.h"
#include "platform/render/graphics.h"
#include "platform/render/palette.h"
#include "platform/render/picture.h"
#include "platform/render/picture_text.h"
#include "platform/scene/application.h"
#include "platform/store/prefs.h"
#include "platform/ui/event_system.h"
#include "platform/util/clock.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

using namespace platform;

namespace sim {
namespace {

// Day 1 begins on a Monday morning, app time; starts spread over the waking hours.
constexpr const char* kFirstDay = "2026-01-05T10:00:00Z";
constexpr double kWakingHours = 12;
// A start that has not finished by then is cut off (a stuck screen must not stop the run).
constexpr double kSecondsPerMission = 60;
constexpr double kSecondsPerTournament = 2 * TournamentsManager::kWindowSeconds;

// A seed for every start of every player: the same run gives the same players.
uint64_t StartSeed(uint64_t seed, int player, int day, int start) {
  uint64_t h = seed * 0x9E3779B97F4A7C15ull;
  for (uint64_t v : {uint64_t(player), uint64_t(day), uint64_t(start)})
    h = (h ^ (v + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2))) * 0xBF58476D1CE4E5B9ull;
  return h >> 33;
}

// The frames of one start, each as long as the bot asks, the wall clock moving with them (so
// tournament windows open and close), until the bot is done or `limit` seconds have passed;
// false in that case.
bool RunFrames(Engine& engine, SimBot& bot, DateTime clock, double limit) {
  double elapsed = 0;
  float frame = 0;  // the first frame has no length
  while (!engine.quitRequested() && elapsed < limit) {
    elapsed += frame;
    Clock::Set(clock.AddSeconds(elapsed));
    engine.Frame(frame);
    frame = bot.NextFrameSeconds();
  }
  const bool done = engine.quitRequested();
  // Scenes are still loaded, so whatever must be saved on leaving is, as when the app quits.
  Application::quitEvent().Invoke();
  return done;
}

// One start of the app for one player: the hub's own set-up, then the bot until it is done.
bool RunStart(const PlayerKind& kind, const std::filesystem::path& dataDir, DateTime clock,
              uint64_t seed, Earnings& earned, int& cutOff, std::string& error) {
  ResetAppStatics();
  app::AppOptions options;
  options.dataDir = dataDir.string();
  options.headless = true;
  options.fast = true;
  options.clock = clock.ToIsoString();
  options.seed = seed;
  options.standIns = true;
  if (auto failure = app::PrepareRun(options)) {
    error = *failure;
    return false;
  }
  Clock::Set(clock);
  Engine engine;
  app::ConfigureEngine(engine, options);
  // Nothing in the hub or the mission stand-ins steps with physics or FixedUpdate, so a fixed
  // step as long as a waiting frame changes nothing but the count of empty steps, and no
  // physics can spiral in a long frame (the engine cuts frames at 1/3 s for that).
  engine.time().fixedDeltaTime = SimBot::kWaitFrame;
  engine.time().maximumDeltaTime = SimBot::kIdleFrame;
  auto& bot = engine.AddSystem<SimBot>(kind, seed, earned);
  AddStandardSteps(bot);
  engine.Get<InputSystem>();
  engine.Get<EventSystem>();
  engine.Get<Graphics>().Open({DisplayMode::None, options.size});
  app::RegisterScenes(engine.scenes(), app::MissionGames::StandIns);
  engine.scenes().LoadNow(0);
  const double limit = kSecondsPerMission * (kind.missionsPerStart + 2) +
                       kSecondsPerTournament * kind.tournamentsPerStart;
  if (!RunFrames(engine, bot, clock, limit)) ++cutOff;
  return true;
}

void Add(Earnings& into, const Earnings& e) {
  for (auto& [source, n] : e.tickets) into.tickets[source] += n;
  for (auto& [source, m] : e.money) into.money[source] += m;
  into.interstitials += e.interstitials;
  into.videos += e.videos;
}

}  // namespace

const std::vector<PlayerKind>& KnownKinds() {
  static const std::vector<PlayerKind> kinds{
      {"casual", 1, 2, 0.45f, false, 0},
      {"daily", 3, 2, 0.6f, true, 1},
      {"grinder", 6, 4, 0.75f, true, 2},
  };
  return kinds;
}

std::filesystem::path DefaultWorkDir() {
  std::error_code ec;
  const bool inMemory = std::filesystem::is_directory("/dev/shm", ec);
  return (inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
         "hub-sim";
}

SimReport RunSimulation(const SimOptions& options, std::string& error) {
  SimReport report;
  report.days = options.days;
  for (const PlayerKind& kind : options.kinds) {
    KindFigures f;
    f.kind = kind;
    f.balance.assign(size_t(options.days), 0);
    report.kinds.push_back(f);
  }
  if (report.kinds.empty()) return report;
  const DateTime firstDay = *DateTime::ParseIso(kFirstDay);
  int done = 0;
  for (int p = 0; p < options.players; ++p) {
    KindFigures& figures = report.kinds[size_t(p) % report.kinds.size()];
    const PlayerKind& kind = figures.kind;
    const auto dataDir = options.workDir / ("player-" + std::to_string(p));
    std::filesystem::remove_all(dataDir);
    ++figures.players;
    int reachedOn = 0;
    for (int d = 0; d < options.days; ++d) {
      for (int s = 0; s < kind.startsPerDay; ++s) {
        DateTime at = firstDay.AddDays(d).AddHours(kWakingHours * s / kind.startsPerDay);
        Earnings earned;
        if (!RunStart(kind, dataDir, at, StartSeed(options.seed, p, d, s), earned,
                      report.startsCutOff, error))
          return report;
        Add(figures.earned, earned);
      }
      double balance = MainManager::Money();
      figures.balance[size_t(d)] += balance;
      if (!reachedOn && balance >= kWithdrawalThreshold) reachedOn = d + 1;
      if (options.progress) options.progress(++done, options.players * options.days);
    }
    figures.levels += LevelUpWindow::CurrentLevel();
    if (reachedOn) {
      ++figures.reachedThreshold;
      figures.daysToThreshold += reachedOn;
    }
    Prefs::UseMemoryStore();  // lets go of the folder
    std::filesystem::remove_all(dataDir);
  }
  for (KindFigures& f : report.kinds)
    for (double& b : f.balance) b = f.players ? b / f.players : 0;
  return report;
}

namespace {

std::set<std::string> SourcesOf(const SimReport& r, bool money) {
  std::set<std::string> sources;
  for (const KindFigures& f : r.kinds) {
    if (money)
      for (auto& [s, v] : f.earned.money) sources.insert(s);
    else
      for (auto& [s, v] : f.earned.tickets) sources.insert(s);
  }
  return sources;
}

std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// One row per figure, one column per kind: the figure per player-day unless it says otherwise.
std::vector<std::vector<std::string>> Rows(const SimReport& r) {
  std::vector<std::vector<std::string>> rows{{"figure"}};
  for (const KindFigures& f : r.kinds) rows[0].push_back(f.kind.name);
  auto row = [&](const std::string& name, auto value) {
    std::vector<std::string> cells{name};
    for (const KindFigures& f : r.kinds) cells.push_back(value(f));
    rows.push_back(cells);
  };
  auto perDay = [&](const KindFigures& f, double v) {
    int playerDays = f.players * r.days;
    return playerDays ? v / playerDays : 0.0;
  };
  for (const std::string& s : SourcesOf(r, false))
    row("tickets from " + s, [&](const KindFigures& f) {
      auto it = f.earned.tickets.find(s);
      return Fixed(perDay(f, it == f.earned.tickets.end() ? 0 : double(it->second)), 1);
    });
  for (const std::string& s : SourcesOf(r, true))
    row("money from " + s, [&](const KindFigures& f) {
      auto it = f.earned.money.find(s);
      return Fixed(perDay(f, it == f.earned.money.end() ? 0 : it->second), 4);
    });
  row("interstitials",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.earned.interstitials), 2); });
  row("rewarded videos",
      [&](const KindFigures& f) { return Fixed(perDay(f, f.earned.videos), 2); });
  row("level reached (mean)",
      [&](const KindFigures& f) { return Fixed(f.players ? double(f.levels) / f.players : 0, 2); });
  row("balance at the end (mean)",
      [&](const KindFigures& f) { return Fixed(f.balance.empty() ? 0 : f.balance.back(), 2); });
  row("share reaching $10", [&](const KindFigures& f) {
    return Fixed(f.players ? 100.0 * f.reachedThreshold / f.players : 0, 1) + "%";
  });
  row("days to $10 (mean, of those)", [&](const KindFigures& f) {
    return f.reachedThreshold ? Fixed(double(f.daysToThreshold) / f.reachedThreshold, 1)
                              : std::string("-");
  });
  return rows;
}

}  // namespace

std::string ReportTable(const SimReport& report) {
  auto rows = Rows(report);
  std::vector<size_t> widths(rows[0].size(), 0);
  for (auto& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  std::ostringstream out;
  out << "per player-day over " << report.days << " days\n";
  for (auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      std::string cell = row[c];
      std::string pad(widths[c] - cell.size(), ' ');
      out << (c == 0 ? cell + pad : "  " + pad + cell);
    }
    out << "\n";
  }
  return out.str();
}

std::string ReportCsv(const SimReport& report) {
  std::ostringstream out;
  for (auto& row : Rows(report)) {
    for (size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << row[c];
    out << "\n";
  }
  out << "day";
  for (const KindFigures& f : report.kinds) out << ",balance " << f.kind.name;
  out << "\n";
  for (int d = 0; d < report.days; ++d) {
    out << d + 1;
    for (const KindFigures& f : report.kinds) out << "," << Fixed(f.balance[size_t(d)], 4);
    out << "\n";
  }
  return out.str();
}

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `range` into at most `most` parts.
double LabelStep(double range, int most) {
  double step = 1;
  for (int i = 0; range / step > most; ++i) step *= i % 3 == 1 ? 2.5 : 2;
  return step;
}

}  // namespace

bool SaveBalanceChart(const SimReport& report, const std::string& path) {
  constexpr int kWidth = 900, kHeight = 500;
  constexpr int kLeft = 64, kRight = 24, kTop = 48, kBottom = 48, kLabel = 13;
  Picture chart(kWidth, kHeight, "Balance chart");
  auto fill = [&](int x0, int y0, int x1, int y1, Color c) {
    for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) chart.SetPixel(x, y, c);
  };
  auto text = [&](int x, int y, const std::string& line) {
    PaintText(chart, x, y, FontStyle::Normal, kLabel, line, palette::TextDark);
  };
  fill(0, 0, kWidth - 1, kHeight - 1, palette::Card);
  double top = kWithdrawalThreshold * 1.2;
  for (const KindFigures& f : report.kinds)
    for (double b : f.balance) top = std::max(top, b * 1.1);
  const int right = kWidth - kRight, bottom = kHeight - kBottom;
  const int plotW = right - kLeft, plotH = bottom - kTop;
  auto xOf = [&](int day) {
    return kLeft + (report.days > 1 ? plotW * day / (report.days - 1) : plotW / 2);
  };
  auto yOf = [&](double money) { return bottom - int(plotH * money / top); };
  PaintText(chart, kLeft, 14, FontStyle::Bold, 18, "Money balance by day, mean per player",
            palette::TextDark);
  // A faint line and a label per dollar step, the withdrawal threshold in gold, the axes.
  const double dollarStep = LabelStep(top, 8);
  for (double dollar = dollarStep; dollar < top; dollar += dollarStep) {
    fill(kLeft, yOf(dollar), right, yOf(dollar), palette::Track);
    text(8, yOf(dollar) - kLabel / 2 - 2, "$" + FormatGeneral(float(dollar)));
  }
  const int threshold = yOf(kWithdrawalThreshold);
  fill(kLeft, threshold - 1, right, threshold + 1, palette::Gold);
  text(kLeft + 6, threshold - kLabel - 6,
       "$" + FormatGeneral(float(kWithdrawalThreshold)) + " withdrawal");
  fill(kLeft - 2, kTop, kLeft, bottom, palette::TextDark);
  fill(kLeft, bottom, right, bottom + 2, palette::TextDark);
  // A tick per day, a day number where they fit.
  const int dayStep = int(LabelStep(report.days, 15));
  for (int d = 0; d < report.days; ++d) {
    fill(xOf(d), bottom, xOf(d) + 1, bottom + 8, palette::TextDark);
    if (d == 0 || (d + 1) % dayStep == 0) text(xOf(d) - 4, bottom + 10, std::to_string(d + 1));
  }
  text(right - 30, bottom + 26, "day");
  const Color colors[] = {palette::Action, palette::Secondary, palette::Danger, palette::Gem};
  for (size_t k = 0; k < report.kinds.size(); ++k) {
    const Color c = colors[k % std::size(colors)];
    const auto& balance = report.kinds[k].balance;
    for (int d = 0; d < report.days; ++d) {
      int x = xOf(d), y = yOf(balance[size_t(d)]);
      fill(x - 4, y - 4, x + 4, y + 4, c);
      if (d == 0) continue;
      int px = xOf(d - 1), py = yOf(balance[size_t(d - 1)]);
      int steps = std::max(std::abs(x - px), std::abs(y - py));
      for (int i = 0; i <= steps; ++i) {
        int lx = px + (x - px) * i / std::max(steps, 1),
            ly = py + (y - py) * i / std::max(steps, 1);
        fill(lx - 1, ly - 1, lx + 1, ly + 1, c);
      }
    }
    // The legend, right of the title, in the order of the table's columns.
    const int lx = right - 100 * int(report.kinds.size() - k);
    fill(lx, 18, lx + 14, 32, c);
    text(lx + 20, 18, report.kinds[k].kind.name);
  }
  RgbImage image{kWidth, kHeight, {}};
  image.rgb.reserve(size_t(kWidth) * kHeight * 3);
  const auto& bytes = chart.bytes();
  for (size_t i = 0; i < bytes.size(); i += 4)
    image.rgb.insert(image.rgb.end(), &bytes[i], &bytes[i + 3]);
  return Png::Save(image, path);
}

}  // namespace sim
