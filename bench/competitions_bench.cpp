// The competitions: one hub frame with every board, the tournaments and the weekly competition
// live, and the full standings window of a tournament built for its largest field.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "competitions/competition_features.h"
#include "competitions/tournaments_manager.h"
#include "core/hub_features.h"
#include "core/hub_scenes.h"
#include "core/main_manager.h"
#include "core/session/session_features.h"
#include "games/placeholder/placeholder_game.h"
#include "platform/object/rect_transform.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/clock.h"
#include "support/session_run.h"

using namespace platform;

namespace {

void UseResources() {
  TextResources::SetFolder(
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
}

// Shows a panel of the hub (as its tile would, without the slide).
void Open(const std::string& name) {
  GameObject* panel = nullptr;
  ForEachObject([&](GameObject& o) {
    if (o.name() == name) panel = &o;
  });
  if (!panel) return;
  panel->SetActive(true);
  panel->rectTransform()->anchoredPosition.y = 0;
}

// The registries are the app's: take the features out again so other benchmarks time the hub as
// they always did.
void Unregister() {
  for (const char* tile : {"LeaderboardsButton", "TournamentsButton", "WeeklyCompetitionButton"})
    core::RegisterHubFeature(tile, {});
  core::RegisterSessionFeature("Tournaments", {});
}

void BM_HubFrameWithCompetitions(benchmark::State& state) {
  bench::PrepareApp();
  UseResources();
  competitions::RegisterCompetitionFeatures();
  Clock::Set(DateTime(2026, 3, 5, 12, 4, 30, DateTimeKind::Utc));
  Engine engine;
  core::RegisterHubScenes(engine.scenes());
  competitions::TournamentsManager::Scores = {40, 12, 7};  // every slot's badge is on show
  competitions::TournamentsManager::MaxScoreInTournaments = {100, 100, 100};
  engine.scenes().LoadNow(1);
  for (const char* panel : {"Leaderboards", "DailyLeaderBoard", "WeeklyLeaderBoard",
                            "MonthlyLeaderBoard", "Tournaments", "WeeklyCompetitionWindow"})
    Open(panel);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);  // past the first frames' set-up
  // A change of tickets every frame refills all three boards.
  const bool refill = state.range(0) != 0;
  for (auto _ : state) {
    if (refill) core::MainManager::SetTickets(core::MainManager::Tickets() + 1);
    engine.Frame(1.0f / 60);
  }
  engine.scenes().UnloadAll();
  Clock::UseSystem();
  Unregister();
}
BENCHMARK(BM_HubFrameWithCompetitions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The end of an attempt in a tournament whose field is full: the five rows and the 299 rows of
// the standings (298 of them copies of the row template), in a freshly loaded scene.
void BM_StandingsOfAFullField(benchmark::State& state) {
  bench::PrepareApp();
  UseResources();
  competitions::RegisterCompetitionFeatures();
  Clock::Set(DateTime(2026, 3, 5, 12, 5, 59, DateTimeKind::Utc));  // the window's last second
  Engine engine;
  games::placeholder::RegisterMissionScenes(engine.scenes());
  bench::OpenFromStart(engine, 2);
  competitions::TournamentsManager::inTournamentGame = true;
  competitions::TournamentsManager::curTournament = 0;
  competitions::TournamentsManager::MaxPlayersCount = {300, 300, 300};  // 299 in by the last second
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes().LoadNow(2);
    engine.Frame(1.0f / 60);
    state.ResumeTiming();
    competitions::TournamentsManager::instance->ShowLoseUi(7);
  }
  state.counters["rows"] = double(
      competitions::TournamentsManager::instance->LeaderboardContentRt->gameObject().childCount());
  engine.scenes().UnloadAll();
  Clock::UseSystem();
  Unregister();
}
BENCHMARK(BM_StandingsOfAFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
