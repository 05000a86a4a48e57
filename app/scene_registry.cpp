#include "scene_registry.h"

#include "account/profile_builder.h"
#include "ads/ads_demo_scene.h"
#include "competitions/competition_features.h"
#include "core/hub_features.h"
#include "core/hub_scenes.h"
#include "demo_scene.h"
#include "games/arcade/applepen/scene.h"
#include "games/arcade/ballfall/scene.h"
#include "games/arcade/balljump/scene.h"
#include "games/arcade/calculator/scene.h"
#include "games/arcade/dadivuzer/scene.h"
#include "games/arcade/dododeva/scene.h"
#include "games/arcade/gravityspace/scene.h"
#include "games/arcade/hopdunk/scene.h"
#include "games/arcade/ridevu/scene.h"
#include "games/arcade/stick/scene.h"
#include "games/arcade/woodblock/scene.h"
#include "games/boarddrift/scene.h"
#include "games/placeholder/placeholder_game.h"
#include "games/templates/consent_scene.h"
#include "games/templates/daruzivozoz/scene.h"
#include "games/templates/dodadur/scene.h"
#include "games/templates/veduvuzazo/scene.h"
#include "games/trivia/scene.h"
#include "rewards/lotto_ui_builder.h"
#include "rewards/spin_wheel_builder.h"

namespace app {

namespace {

// Takes the same indices as placeholder::RegisterMissionScenes, so only one of the two may run on
// a manager: a second registration of an index throws.
void RegisterMissionGames(platform::SceneManager& scenes) {
  games::dodadur::RegisterDodaDurScene(scenes);          // 2
  games::daruzivozoz::RegisterDaruzIvozozScene(scenes);  // 3
  games::veduvuzazo::RegisterVeduvuZazoScene(scenes);    // 4
  games::woodblock::RegisterWoodBlockScene(scenes);      // 5
  games::boarddrift::RegisterBoardDriftScene(scenes);    // 6
}

}  // namespace

// Call it once per manager, since a repeat would register index 0 again and throw.
void RegisterScenes(platform::SceneManager& scenes, MissionGames missions) {
  competitions::RegisterCompetitionFeatures();  // hub tiles and tournament screens
  // The string is the key and the function is handed over uncalled, to build the feature later.
  core::RegisterHubFeature("SpinWheelButton", rewards::BuildHubSpinWheel);
  core::RegisterHubFeature("LottoButton", rewards::BuildHubLotto);
  core::RegisterHubFeature("ProfileButton", account::BuildProfile);
  core::RegisterHubScenes(scenes);  // 0 start-up, 1 hub
  // Both branches fill 2 to 6, so the mini-games start at 7 either way.
  if (missions == MissionGames::StandIns)
    games::placeholder::RegisterMissionScenes(scenes);  // 2..6 as point-per-tap stand-ins
  else
    RegisterMissionGames(scenes);  // 2..6
  // Mini-games from 7 on, one scene each.
  games::dadivuzer::RegisterDadivuZerScene(scenes);        // 7
  games::balljump::RegisterBallJumpScene(scenes);          // 8
  games::calculator::RegisterCalculatorScene(scenes);      // 9
  games::trivia::RegisterTriviaScene(scenes);              // 10
  games::stick::RegisterStickScene(scenes);                // 11
  games::applepen::RegisterApplePenScene(scenes);          // 12
  games::ridevu::RegisterRidEvuScene(scenes);              // 13
  games::dododeva::RegisterDododEvaScene(scenes);          // 14
  games::hopdunk::RegisterHopDunkScene(scenes);            // 15
  games::gravityspace::RegisterGravitySpaceScene(scenes);  // 16
  games::ballfall::RegisterBallFallScene(scenes);          // 17

  // Tool scenes, out of the hub's reach: the runtime's demo, the ad gate's test scene and the
  // mission stand-ins (103 to 107) that tests play sessions with.
  scenes.Register(kDemoScene, "Demo", BuildDemoScene);
  scenes.Register(kAdsDemoScene, "Ads", ads::BuildAdsDemoScene);
  games::templates::RegisterConsentScene(scenes);  // 102, the template games' ad choices
  // These have indices of their own, 103 to 107, so they are registered even when 2 to 6 hold the
  // real games.
  games::placeholder::RegisterStandInScenes(scenes);
}

}  // namespace app
