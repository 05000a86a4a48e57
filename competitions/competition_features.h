#pragma once
// The competitions in the app: the hub's "Tournaments", "Leaderboards" and "Weekly" tiles with
// their panels, and the tournament screens of every mini-game's session.
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace core {
struct SessionFrame;
}

namespace competitions {

// Registers the hub tiles and the session screens (call before the hub is built).
void RegisterCompetitionFeatures();

// The builders, for tests and benchmarks: each builds its panels under the hub canvas and binds
// the tile.
void BuildLeaderboards(platform::GameObject& canvas, platform::Button& tile);
void BuildTournaments(platform::GameObject& canvas, platform::Button& tile);
void BuildWeeklyCompetition(platform::GameObject& canvas, platform::Button& tile);
// The tournament manager and screens of a mini-game scene.
void BuildTournamentGameUi(platform::Scene& scene, core::SessionFrame& frame);

}  // namespace competitions
