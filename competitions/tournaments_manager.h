#pragma once
// Tournaments: every three minutes of UTC time a new set of three opens, each on one of the five
// mission games with a field of generated opponents derived from the clock alone, so every device
// shows the same ones. The player enters a slot from the hub, plays its game as often as the
// window allows and keeps the best score; the place is read off a curve from the ratio of that
// score to the leading score. When the window ends the hub shows the results, pays tickets by
// place (doubled by a video if wanted) and stars for each top-ten place.
//
// One manager lives in the hub and one in each mini-game scene; the state that must survive a
// scene change is static.
#include <array>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/template.h"
#include "platform/render/picture.h"
#include "platform/tween/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/util/date_time.h"

namespace competitions {

class TournamentsManager : public platform::Behaviour {
 public:
  static constexpr int kSlots = 3;
  static constexpr float kWindowSeconds = 180;
  // Design units of one row of the full standings.
  static constexpr float kStandingsRowHeight = 182;
  // Anchored x of the standings rows.
  static constexpr float kStandingsRowX = -262.6f;

  // The most recently started manager.
  static platform::Ref<TournamentsManager> instance;
  // Per slot: the mini-game 0..4 (its scene is the index + 2), the final number of players
  // (30..299), the final leading score (drawn when the player enters) and the player's best score
  // in the window (0: not played).
  static std::array<int, kSlots> curTournamentGames, MaxPlayersCount, MaxScoreInTournaments, Scores;
  static int curTournament;          // the slot being played or last played; -1 before any
  static bool inTournamentGame;      // true while the player is in a tournament mini-game
  static bool TournamentShowResult;  // a window has ended and its results wait to be shown
  static float RemainSeconds;        // seconds left in the current window, 180..1
  static int seed;                   // seed of the current window

  // Hub slot views (one per slot).
  platform::Ref<platform::Text> Timer, InGameTimer;
  std::vector<platform::Ref<platform::Image>> Icons;
  std::vector<platform::Ref<platform::Text>> Names, PlayersCount, MainPrize;
  std::vector<platform::Ref<platform::GameObject>> MainMenuResults;
  std::vector<platform::Ref<platform::Text>> MainMenuPlaces, MainMenuRewards;
  // Per slot, the curve from the elapsed part of the window to the part of the field playing.
  std::array<platform::Ease, kSlots> PlayersEntrance{
      platform::Ease::OutQuad, platform::Ease::InOutSine, platform::Ease::OutCubic};
  // Results window of the hub.
  platform::Ref<platform::GameObject> TournamnetResultsWindow;
  platform::Ref<platform::Button> TournamnetResultsRvBut;
  platform::Ref<platform::RectTransform> ResultsGamesParent;  // re-centred by the entry count
  std::vector<platform::Ref<platform::Image>> ResultsGamesIcons;
  std::vector<platform::Ref<platform::Text>> ResultsPlaces, ResultsRewards;
  // ResultsSumReward has a child "Logo" where the flying tickets start.
  platform::Ref<platform::Text> ResultsSumReward, ResultsStars;
  // Booster and level badges; the level badge has a child label "Text".
  platform::Ref<platform::Image> WinGameBonusIcon, WinGameMultIcon;
  // End-of-attempt screen of a tournament game: five standing rows, row 2 the player.
  platform::Ref<platform::GameObject> LoseUiGo;
  std::vector<platform::Ref<platform::Image>> ProfilImgs;
  std::vector<platform::Ref<platform::Text>> Places, Rewards, NamesText;
  std::vector<platform::PictureRef> ProfilePics;  // opponent pictures
  // Full standings: the window, its scroll view, its content (holding one row from the start)
  // and the template of the further rows (a LeaderboardProfile).
  platform::Ref<platform::GameObject> LeaderboardGO;
  platform::Ref<platform::ScrollRect> LeaderboardSR;
  platform::Ref<platform::RectTransform> LeaderboardContentRt;
  platform::Template LeaderboardProfileGO;

  float prevRemainSeconds = 1000;  // RemainSeconds of the previous frame; 1000 after an end
  int TotalWin = 0;                // tickets of the results on show, before multipliers
  int TotalStars = 0;

  // The hub's slot buttons: plays slot `TournamentInd`'s game as a tournament.
  void LoadTurnament(int TournamentInd);
  // End of an attempt in a tournament game (instead of the win or lose screen).
  void ShowLoseUi(int Score);
  // The results of every slot played in the window, in the hub.
  void ShowTournamentResults();
  // The results window's claim: flies the tickets to the top bar and pays them.
  void ClaimResult();
  // The results window's "Double tournaments reward" video.
  void ShowRvDoubleMoney();
  // The full standings window.
  void ShowLeaderboard();
  void HideLeaderboard();
  void EnableScrolling();

  // The rules of a window, from the clock and the draws alone.
  // Seconds left at a UTC moment: 180 - (minute mod 3) x 60 - second.
  static int RemainSecondsAt(platform::DateTime utc);
  // hour + minute div 3 + 24 x day + 720 x month (the year does not enter).
  static int SeedAt(platform::DateTime utc);
  struct SlotDraw {
    int game = 0;
    int maxPlayers = 0;
  };
  // A slot's game and field, seeded with 100 x slot + seed.
  static SlotDraw DrawSlot(int windowSeed, int slot);
  // A slot's leading score in [minScore, maxScore), seeded with seed + slot.
  static int DrawMaxScore(int windowSeed, int slot, int minScore, int maxScore);
  // Players with `remain` seconds left: the entrance curve of the elapsed part times the field.
  static int PlayersAt(int maxPlayers, platform::Ease entrance, float remain);
  // Prize of first place: 50 .. 150 with the number of players.
  static int FirstPrize(int players);
  // The leading score: 1 at the start, the full maximum once 70 seconds have passed.
  static int LeadingScore(int maxScore, float remain);
  // Place of a score: 1 at or above the leading score, `players` at 0.
  static int PlaceOf(int score, int players, int leading);
  // Tickets of a place: the first prize for place 1, falling towards 5 for the last; 0 while
  // nobody plays.
  static int RewardOf(int place, int players);
  // The hub's timer line: "Compete with others! Ends in 1:30".
  static std::string HubTimerLine(float remain);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool inHub() const;
  int PlayersNow(int slot) const;
  void SetupNewTournaments();
  void UpdateHubSlots();
  void UpdateInGameLabels();
  // The field as an attempt ended, for the full standings: their rows (one per player, most of
  // the end screen's cost) are filled when the window shows them, as they stood at that end.
  struct Field {
    platform::Ref<platform::RectTransform> content;  // the rows' list it was taken for
    int slot = -1, players = 0, leading = 0, seed = 0;
  };
  void UpdateLeaderboarWindow(const Field& field);
  void FillStandingRow(int row, int place, const Field& field);
  platform::Routine AddBonusMoney();
  platform::Routine PopBadge(platform::Image& badge);
  platform::Routine BlendSum(int from, float factor);
  void LogWhereWeAre();

  platform::RoutineHandle bonusRoutine_;
  Field standingsDue_;  // the last attempt's field, until its rows are filled
  bool claiming_ = false;
  int loggedScene_ = -1;
  bool loggedInGame_ = false;
};

}  // namespace competitions
