#include "app/sim/simulator.h"

#include <stdlib.h>

#include <csignal>
#include <system_error>

#include "app/scene_registry.h"
#include "app/start_up.h"
#include "competitions/tournaments_manager.h"
#include "core/main_manager.h"
#include "platform/input/input_system.h"
#include "platform/render/graphics.h"
#include "platform/scene/application.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_sdk.h"
#include "platform/store/prefs.h"
#include "platform/ui/event_system.h"
#include "platform/util/clock.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

using namespace platform;

namespace app::sim {
namespace {

// Day 1 begins on a Monday morning, app time; starts spread over the waking hours.
constexpr const char* kFirstDay = "2026-01-05T10:00:00Z";
constexpr double kWakingHours = 12;
// A start that has not finished by then is cut off (a stuck screen must not stop the run).
constexpr double kSecondsPerMission = 60;
constexpr double kSecondsPerTournament = 2 * competitions::TournamentsManager::kWindowSeconds;

// A seed for every start of every player: the same run gives the same players.
uint64_t StartSeed(uint64_t seed, int player, int day, int start) {
  uint64_t h = seed * 0x9E3779B97F4A7C15ull;
  for (uint64_t v : {uint64_t(player), uint64_t(day), uint64_t(start)})
    h = (h ^ (v + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2))) * 0xBF58476D1CE4E5B9ull;
  return h >> 33;
}

// The frames of one start, each as long as the bot asks, the wall clock moving with them (so
// tournament windows open and close), until the bot is done or `limit` seconds have passed;
// false in that case. `elapsed` is the app's running time.
bool RunFrames(Engine& engine, SimBot& bot, DateTime clock, double limit, double& elapsed) {
  elapsed = 0;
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

}  // namespace

Result<> PlayStart(const PlayerKind& kind, const std::filesystem::path& dataDir, DateTime clock,
                   uint64_t seed, Earnings& earned, double& appSeconds, int& cutOff) {
  ResetAppStatics();
  Application::SetUnwatched(true);  // nothing is drawn, captured or heard
  app::AppOptions options;
  options.dataDir = dataDir.string();
  options.headless = true;
  options.fast = true;
  options.clock = clock.ToIsoString();
  options.seed = seed;
  options.standIns = true;
  options.keepBoundStore = true;  // the player's settings, bound by RunPlayer
  if (auto prepared = app::PrepareRun(options); !prepared) return prepared;
  Clock::Set(clock);
  Engine engine;
  app::ConfigureEngine(engine, options);
  // The player's folder goes when the run is over: the log and the analytics and social event
  // files would be written for nobody (the events stay in memory, as the app keeps them).
  log::SetFile("");
  engine.Get<AnalyticsService>().SetOutputFile("");
  engine.Get<SocialSdk>().SetOutputFile("");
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
  if (!RunFrames(engine, bot, clock, limit, appSeconds)) ++cutOff;
  return {};
}

namespace {

void Add(Earnings& into, const Earnings& e) {
  for (auto& [source, n] : e.tickets) into.tickets[source] += n;
  for (auto& [source, m] : e.money) into.money[source] += m;
  into.interstitials += e.interstitials;
  into.videos += e.videos;
  into.withdrawn += e.withdrawn;
  into.withdrawals += e.withdrawals;
}

double MoneyOf(const Earnings& e) {
  double sum = 0;
  for (auto& [source, m] : e.money) sum += m;
  return sum;
}

// One player's days, in a data folder of their own.
Result<PlayerRecord> RunPlayer(const RunSettings& settings, int player,
                               const std::filesystem::path& dataDir,
                               const std::function<void()>& progress) {
  PlayerRecord record;
  const PlayerKind& kind = settings.KindOf(player);
  const DateTime firstDay = *DateTime::ParseIso(kFirstDay);
  record.player = player;
  // The player's settings live in memory from one start to the next, as the store's own copy of
  // its file does: the file would only be written for a folder the run throws away.
  Prefs::UseMemoryStore();
  for (int d = 0; d < settings.days; ++d) {
    PlayerDay day;
    for (int s = 0; s < kind.startsPerDay; ++s) {
      DateTime at = firstDay.AddDays(d).AddHours(kWakingHours * s / kind.startsPerDay);
      Earnings earned;
      double appSeconds = 0;
      auto played = PlayStart(kind, dataDir, at, StartSeed(settings.seed, player, d, s), earned,
                              appSeconds, record.startsCutOff);
      if (!played) return Fail(played.error());
      Add(record.earned, earned);
      day.accrued += MoneyOf(earned);
      day.withdrawn += earned.withdrawn;
      day.interstitials += earned.interstitials;
      day.videos += earned.videos;
      day.appSeconds += appSeconds;
    }
    day.balance = core::MainManager::Money();
    record.days.push_back(day);
    if (progress) progress();
    if (StopRequested()) return Fail("interrupted");
  }
  record.level = rewards::LevelUpWindow::CurrentLevel();
  return record;
}

volatile std::sig_atomic_t stopRequested = 0;

}  // namespace

void RequestStop() { stopRequested = 1; }
bool StopRequested() { return stopRequested != 0; }

const std::vector<PlayerKind>& KnownKinds() {
  static const std::vector<PlayerKind> kinds{
      {"casual", 1, 2, 0.45f, false, 0},
      {"daily", 3, 2, 0.6f, true, 1},
      {"grinder", 6, 4, 0.75f, true, 2},
  };
  return kinds;
}

const PlayerKind* FindKind(const std::string& name) {
  for (const PlayerKind& kind : KnownKinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

std::filesystem::path DefaultWorkDir() {
  std::error_code ec;
  const bool inMemory = std::filesystem::is_directory("/dev/shm", ec);
  return inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

Result<SimRun> RunSimulation(const RunSettings& settings, const std::filesystem::path& workDir,
                             const std::function<void()>& progress) {
  SimRun run{settings, {}};
  if (settings.kinds.empty()) return run;
  std::error_code ec;
  std::filesystem::create_directories(workDir, ec);
  // A folder of this run's own, so runs side by side never share a player's folder and
  // removing it removes only what the run made.
  std::string scratch = (workDir / "hub-sim-XXXXXX").string();
  if (!mkdtemp(scratch.data())) return Fail("cannot make a scratch folder in " + workDir.string());
  for (int p = 0; p < settings.players; ++p) {
    if (!settings.shard.Has(p)) continue;
    const auto dataDir = std::filesystem::path(scratch) / ("player-" + std::to_string(p));
    auto record = RunPlayer(settings, p, dataDir, progress);
    Prefs::UseMemoryStore();  // the player's settings go with their folder
    std::filesystem::remove_all(dataDir, ec);
    if (!record) {
      std::filesystem::remove_all(scratch, ec);
      return Fail(record.error());
    }
    run.players.push_back(std::move(*record));
  }
  std::filesystem::remove_all(scratch, ec);
  return run;
}

}  // namespace app::sim
