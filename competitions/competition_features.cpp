/*
 * Ties each hub tile and the tournament session screens to a builder by name; the panels
 * themselves are built when those builders are called.
 */
#include "competitions/competition_features.h"

#include "core/hub_features.h"
#include "core/session/session_features.h"

namespace competitions {

void RegisterCompetitionFeatures() {
  RegisterHubFeature("LeaderboardsButton", BuildLeaderboards);
  RegisterHubFeature("TournamentsButton", BuildTournaments);
  RegisterHubFeature("WeeklyCompetitionButton", BuildWeeklyCompetition);
  RegisterSessionFeature("Tournaments", BuildTournamentGameUi);
}

}  // namespace competitions
