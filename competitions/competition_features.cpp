/*
 * Connects the competitions' builders to the hub and the mini-game sessions by name; nothing is
 * built here, only the functions are handed over.
 */
#include "competitions/competition_features.h"

#include "core/hub_features.h"
#include "core/session/session_features.h"

namespace competitions {

void RegisterCompetitionFeatures() {
  core::RegisterHubFeature("LeaderboardsButton", BuildLeaderboards);
  core::RegisterHubFeature("TournamentsButton", BuildTournaments);
  core::RegisterHubFeature("WeeklyCompetitionButton", BuildWeeklyCompetition);
  core::RegisterSessionFeature("Tournaments", BuildTournamentGameUi);
}

}  // namespace competitions
