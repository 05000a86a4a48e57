#pragma once
// The mission session of one mini-game scene: picks the mission the player is on, holds the
// score of the attempt and starts play. Mini-games read GameStarted, Score, CurLevel and
// neededScore and add points through AddScore; InGameUi shows the screens.
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace core {

class GamesManager : public platform::Behaviour {
 public:
  // The manager of the current mini-game scene, set on the scene's first frame.
  static platform::Ref<GamesManager> instance;
  // True from the play tap (or a continuing reload) until the attempt's first result screen.
  static bool GameStarted;
  // Score of the current attempt; kept across a reload that continues the attempt.
  static int Score;
  // Level within the attempt, for games that have levels; 0 at a fresh start.
  static int CurLevel;

  // Layout values.
  std::string gameName;
  std::vector<int> neededScores{0, 0, 0, 0};
  bool SaveScoreAfterSceneReload = false;
  platform::Event<> StartEvent;  // raised by the play tap; the game binds its own start here
  int MinMaxTournamentScore = 0;
  int MaxMaxTournamentScore = 0;

  // Chosen when the manager is created: 1-based mission and its needed score.
  int missionNumber = 0;
  int neededScore = 0;

  // The play action: resumes time, hides the start screens and raises StartEvent.
  void StartGame();
  // Adds points to the attempt and refreshes the progress strip; nothing once the attempt has
  // ended (or before it started).
  void AddScore(int addNum);

  // Settings keys of this game: last completed mission and best winning score.
  std::string missionKey() const { return gameName + "Mission"; }
  std::string highscoreKey() const { return gameName + "highscore"; }
  // Stars of the mission (5 x M).
  int MissionStars() const { return 5 * missionNumber; }
  // Tickets before multipliers (10 x M + 10).
  int BaseTickets() const { return 10 * missionNumber + 10; }
  // Base tickets times the current reward multiplier, cut toward zero (start, lose, continue).
  int ShownTickets() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChooseMission();
};

}  // namespace core
