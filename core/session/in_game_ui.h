#pragma once
// The screens of a mini-game scene: start, win, lose and continue screens, the leave question and
// the progress strip shown while playing. It shows one result per attempt, counts the win reward
// up through the booster and level multipliers, offers the double-tickets video and pays the
// reward.
//
// It is the one owner of a scene's pause (ShowContinueUi), its back key (Update, asking the
// game's own menus through gameBack) and the end of an attempt (ShowWinUi, ShowLoseUi). While one
// of its cards is up (result, pause, leave question, level-up window) the session's canvas draws
// over every canvas of the game and nothing of the game takes a tap.
#include <functional>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core {

class GamesManager;

class InGameUi : public platform::Behaviour {
 public:
  // The screens of the current scene, set when the object is created.
  static platform::Ref<InGameUi> instance;

  // Screens.
  platform::Ref<platform::GameObject> StartUi, LoseUi, WinUi, ContinueUi, TournamentStartUi;
  // Start screen.
  platform::Ref<platform::Text> StartGameTask, StartGameHighscore, StartGameRewardName,
      StartGameReward, StartGameStars;
  // Lose screen.
  platform::Ref<platform::Text> LoseGameTask, LoseGameProgress, LoseGameRewardName, LoseGameReward,
      LoseGameStars;
  platform::Ref<platform::Image> LoseGameSlider;
  // Win screen; WinGameReward's first child marks where the flying tickets start.
  platform::Ref<platform::Text> WinGameProgress, WinGameRewardName, WinGameReward, winGameStars;
  platform::Ref<platform::Button> winDoubleTickets;
  // Booster and level-multiplier icons; the multiplier icon has a child label "Text".
  platform::Ref<platform::Image> WinGameBonusIcon, WinGameMultIcon;
  // Continue (pause) screen.
  platform::Ref<platform::Text> ContinueGameTask, ContinueGameProgress, ContinueGameRewardName,
      ContinueGameReward;
  platform::Ref<platform::Image> ContinueGameSlider;
  // Progress strip shown while playing.
  platform::Ref<platform::Text> TopUiPoints, TopUiTask;
  platform::Ref<platform::Image> TopUiSlider;
  platform::Ref<platform::Button> TopUiCloseBut, TopUiPauseBut;
  platform::Ref<platform::GameObject> TopUiTimer, TapToStartGo;
  // The leave question: its text and its two answers (stay or collect; leave).
  platform::Ref<platform::GameObject> LeaveUi;
  platform::Ref<platform::Text> LeaveQuestion, LeaveStayText, LeaveGoText;
  // The game's widgets under the frame's play area: they take no taps while a card is up.
  platform::Ref<platform::CanvasGroup> gameWidgets;

  // The game's own menus (template games): asked first by the back key while no card of the
  // session is up; true when they took the key (closed or opened one of theirs).
  std::function<bool()> gameBack;

  // The scene's tournament, set by the competitions when they are built in: whether this run is a
  // tournament game, and its end-of-attempt screen, which takes the score instead of the win and
  // lose screens.
  struct Tournament {
    std::function<bool()> inTournamentGame;
    std::function<void(int score)> ShowLoseUi;
  };
  Tournament _tournamentsManager;

  // 1, or 2 once the double-tickets video has paid; every scene load starts at 1.
  int DoubleWinTickets = 1;

  // Start screen (or the tournament start screen) of a fresh start.
  void ShowStartUi();
  // Bound to the start screens' play button.
  void PlayGameFunc();
  // Hides both start screens; the strip shows pause instead of close.
  void HideStartUi();
  // Hides the tap-to-start hint (games that wait for a first tap).
  void HideTutorial();
  // Refreshes the progress strip from the score.
  void UpdateTopUi();
  // Ends the attempt on the win screen; ignored when the attempt already has a result.
  void ShowWinUi();
  // Ends the attempt on the lose screen; ignored when the attempt already has a result.
  void ShowLoseUi();
  // Ends the attempt on the screen the score decides: the win screen once the score has reached
  // the needed score, else the lose screen.
  void ShowResultUi();
  // A game's second chance after its result screen (a revive): the result screen goes and the
  // attempt plays on with `score`, so its next end shows a result again. Ignored while a
  // collected reward flies.
  void ResumeAttempt(int score);
  // The one pause of a mini-game scene, for the strip's pause button, the back key, a game's own
  // pause button and the app losing focus: continue screen, time stands still. Does nothing
  // unless an attempt is being played and not paused yet.
  void ShowContinueUi();
  // The continue screen's button: game resumed.
  void HideContinueUi();
  // Whether the continue screen is up.
  bool paused() const;
  // The strip's close and the cards' Menu: leaves for the hub, asking first while something is
  // at stake (an attempt being played, a win not collected yet).
  void AskToLeave();
  // The leave question's answers: stay (on a win card: collect the reward), and leave.
  void LeaveUiStay();
  void LeaveUiGo();
  // Next level of a game with levels: CurLevel + 1, reload the scene.
  void LoadNextLevel();
  // Reloads the scene (result screens' retry).
  void ReloadLevel();
  // The win screen's collect: pays the tickets and moves to the next mission.
  void LoadNextMission();
  // Offers the double-tickets rewarded video.
  void ShowRvWinGameDoubleTickets();
  // Back to the hub (not while a collected reward flies: it would be lost).
  void BackToMenu();

  // Whether the reward counting of the win screen is still running.
  bool countingReward() const { return counting_; }

 protected:
  void Awake() override;
  // Out of sight (focus lost, minimised, in the background), a running attempt pauses
  // (ShowContinueUi).
  void OnEnable() override;
  void OnDisable() override;
  // The back key: closes or answers the topmost card, else asks the game's menus, else pauses
  // an attempt being played or leaves the start screen.
  void Update() override;
  // Keeps the session's canvas over the game's while a card is up (see CoverGame).
  void LateUpdate() override;

 private:
  bool InTournamentGame() const;
  GamesManager& games() const;
  void HideStripButtons();
  // Whether a card of the session covers the game now.
  bool CardUp() const;
  // Draws the session's canvas over the game's canvases and takes taps from every widget of the
  // game (or gives them back).
  void CoverGame(bool cover);
  bool covering_ = false;
  void HideLeaveUi();
  std::string TaskText() const;
  std::string ProgressText() const;
  std::string RewardNameText() const;
  float Progress() const;
  void WinGameDoubleTickets();
  // Flies the reward from the win screen to the top bar, pays it, then FinishMission.
  void FlyReward(int reward);
  // Stores the mission, adds its stars and reloads for the next mission (or leaves it to the
  // level-up window's claim).
  void FinishMission();
  // The win screen's count-up through the booster and level multipliers (phases A to D).
  platform::Routine CountReward();
  platform::Routine PopIcon(platform::Image& icon);
  platform::Routine BlendReward(int from, float factor);
  platform::RoutineHandle countRoutine_;
  // The win's multipliers and its single reward, taken when the win screen opens.
  float winBonus_ = 1, winLevel_ = 1;
  int winTickets_ = 0;
  bool counting_ = false;
  // From the collect tap until the tickets are paid: leaving now would lose the reward.
  bool collecting_ = false;
  platform::ListenerId focusId_ = 0, pauseId_ = 0;
};

}  // namespace core
