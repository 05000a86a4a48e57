#pragma once
// Starts and ends a run and holds what the screens show. A run shows the ad network's banner;
// its end hides the banner and asks the network for an interstitial (nothing waits for it).
#include "games/boarddrift/tags.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class VantorGameManager : public platform::Behaviour {
 public:
  // Settings key of the number of runs started.
  static constexpr const char* kNumberOfGamesKey = "NUMBER_OF_GAMES";
  // The scene's manager, set when it is created.
  static platform::Ref<VantorGameManager> instance;

  GameState gameState = GameState::menu;
  bool oneMoreChanceUsed = false;

  // Runs started, kept in the settings store.
  int numberOfGames() const;
  void SetNumberOfGames(int n);

  // The main menu's play action: a fresh run with its in-game screen and the banner.
  void StartGame();
  // After `delay` seconds: banner and in-game screen hidden, an interstitial requested.
  void GameOver(float delay);
  // Clears the second chance and the score as asked, then plays.
  void ResetGame(bool resetScore, bool resetOneMoreChance);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine GameOverRoutine(float delay);

  platform::ListenerId interstitialClosed_ = 0;
};

}  // namespace games::boarddrift
