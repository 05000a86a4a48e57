/*
 * Takes a run from its start to its end and keeps the screens, the ads and the run counter in step
 * with it. StartGame resets and plays before it counts the run and shows the in-game screen;
 * GameOver does its hiding in a delayed routine. The fields gameState and oneMoreChanceUsed are
 * shared: the second-chance button in UIController writes them too.
 */
#include "games/boarddrift/vantor_game_manager.h"

#include "games/boarddrift/background_music.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/score_handler.h"
#include "platform/routine/routine.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_mediation.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::boarddrift {

Ref<VantorGameManager> VantorGameManager::instance;

namespace {
AdMediation& AdNetwork() { return Engine::Current().Get<AdMediation>(); }
}  // namespace

void VantorGameManager::Awake() {
  instance = this;
  interstitialClosed_ = AdNetwork().onInterstitialClosed.Add(
      [](const std::string&) { log::Info("Interstitial Closed"); });
}

void VantorGameManager::Start() {
  // The controller outlives the scene: a run left through the session (back to the hub, the
  // next mission) must not keep a new scene from starting its own.
  GameplayController* controller = GameplayController::instance();
  if (controller && controller->state() != states::MENU) controller->ChangeState(states::MENU);
  if (BackgroundMusic* music = BackgroundMusic::instance()) {
    music->PlayMusic();
    music->FadeMusic(true);
  }
}

void VantorGameManager::OnDestroy() {
  // The ad service belongs to the engine, not to the scene, so a listener left behind would add
  // one more log line per closed interstitial for each manager created.
  AdNetwork().onInterstitialClosed.Remove(interstitialClosed_);
  if (instance.get() == this) instance = nullptr;
}

int VantorGameManager::numberOfGames() const { return Prefs::GetInt(kNumberOfGamesKey, 0); }

void VantorGameManager::SetNumberOfGames(int n) { Prefs::SetInt(kNumberOfGamesKey, n); }

void VantorGameManager::StartGame() {
  ResetGame(true, true);
  // A missing key reads as 0, so the first run stores 1.
  SetNumberOfGames(numberOfGames() + 1);
  if (GUIManager::instance) GUIManager::instance->ShowInGameGUI();
  AdNetwork().LoadBanner();
  gameState = GameState::game;
}

// The values are cleared before Play, so play begins with them fresh. With both arguments false
// the score and the chance are kept and only Play is called.
void VantorGameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
  if (resetOneMoreChance) oneMoreChanceUsed = false;
  if (resetScore && ScoreHandler::instance) ScoreHandler::instance->reset();
  if (GameplayController* controller = GameplayController::instance()) controller->Play();
}

void VantorGameManager::GameOver(float delay) { StartCoroutine(GameOverRoutine(delay)); }

Routine VantorGameManager::GameOverRoutine(float delay) {
  // The state changes at once while the screen and the banner stay for the delay: with 1.5,
  // gameState is gameover immediately and the hiding follows 1.5 s later.
  gameState = GameState::gameover;
  co_await WaitSeconds(delay);
  AdNetwork().HideBanner();
  if (GUIManager::instance) GUIManager::instance->HideInGameGUI();
  AdNetwork().LoadInterstitial();
}

}  // namespace games::boarddrift
