/*
 * Drives a tournament window from its draw to its payout, with place, prize and field size
 * computed by pure functions of score, draw and seconds left. In the hub, SetupNewTournaments
 * fills the static slot arrays; LoadTurnament stores the chosen slot and changes scene, and the
 * manager started there draws the leading score and records attempts through ShowLoseUi. Update
 * watches for the window's end, raises TournamentShowResult and returns a running game to the hub.
 * ShowTournamentResults must read the old draws before SetupNewTournaments overwrites them, and
 * Scores stay until ClaimResult has paid. The full standings are filled from a snapshot taken when
 * an attempt ends.
 */
#include "competitions/tournaments_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "competitions/leaderboard_profile.h"
#include "core/panel_kit.h"
#include "competitions/place_text.h"
#include "core/main_manager.h"
#include "core/scroll_rect_extensions.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "platform/math/mathf.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/clock.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/seeded_random.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

namespace competitions {

using namespace platform;
using namespace core::panel_kit;

Ref<TournamentsManager> TournamentsManager::instance;
std::array<int, TournamentsManager::kSlots> TournamentsManager::curTournamentGames{};
std::array<int, TournamentsManager::kSlots> TournamentsManager::MaxPlayersCount{};
std::array<int, TournamentsManager::kSlots> TournamentsManager::MaxScoreInTournaments{};
std::array<int, TournamentsManager::kSlots> TournamentsManager::Scores{};
int TournamentsManager::curTournament = -1;
bool TournamentsManager::inTournamentGame = false;
bool TournamentsManager::TournamentShowResult = false;
float TournamentsManager::RemainSeconds = 0;
int TournamentsManager::seed = 0;

namespace {

// Registers a callback that puts the statics back to the values they are defined with above. A
// static added to the class needs a line here too, or it would carry its value across an app
// restart.
const bool kStaticsReset = OnAppRestart([] {
  TournamentsManager::instance = nullptr;
  TournamentsManager::curTournamentGames = {};
  TournamentsManager::MaxPlayersCount = {};
  TournamentsManager::MaxScoreInTournaments = {};
  TournamentsManager::Scores = {};
  TournamentsManager::curTournament = -1;
  TournamentsManager::inTournamentGame = false;
  TournamentsManager::TournamentShowResult = false;
  TournamentsManager::RemainSeconds = 0;
  TournamentsManager::seed = 0;
});

constexpr int kHubScene = 1;
// Added to a game index to get its scene, so game 3 is scene 5.
constexpr int kFirstGameScene = 2;
constexpr int kTopTenStars = 5;

// Skips a list that is too short or has an empty entry, so a scene need not fill in every view.
// The index must not be negative, as only the upper end is tested.
template <class T>
void SetLabel(const std::vector<Ref<T>>& labels, int i, const std::string& text) {
  if (i < int(labels.size()) && labels[i]) labels[i]->SetText(text);
}
void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetScale(const Ref<Image>& icon, float s) {
  if (icon) icon->transform().SetLocalScale({s, s, s});
}
// Gives a borrowed pointer, or null when the child or its Text is absent; callers must test it.
Text* ChildText(GameObject& parent, const char* name) {
  GameObject* child = parent.FindChild(name);
  return child ? child->GetComponent<Text>() : nullptr;
}

// s / L as the curves read it: a leading score of 0 (no bounds set) is beaten by any score.
float ScoreRatio(int score, int leading) {
  if (leading <= 0) return score > 0 ? 1.0f : 0.0f;
  // Scores above the leading one are held at 1, so they cannot push the place curve past first.
  return mathf::Clamp01(float(score) / float(leading));
}

// "m:ss" of the seconds left.
std::string MinutesSeconds(float remain) {
  // The seconds are padded to two digits: 65 gives "1:05" and 180 gives "3:00".
  return std::to_string(int(remain / 60)) + ":" + FormatPadded(int(std::fmod(remain, 60.0f)), 2);
}

}  // namespace

// --- The rules ---

int TournamentsManager::RemainSecondsAt(DateTime utc) {
  // Windows start at minutes divisible by three. At 14:37:20 the minute is 1 into its window, so
  // 180 - 60 - 20 = 100 seconds are left. The result runs from 180 down to 1 and never reaches 0,
  // so the end of a window shows as a jump upwards, which Update looks for.
  return int(kWindowSeconds) - (utc.minute() % 3) * 60 - utc.second();
}

int TournamentsManager::SeedAt(DateTime utc) {
  // The integer division gives the three minutes of a window the same number, so the seed holds
  // for the whole window. On day 5 of month 3 at 14:37 it is 14 + 12 + 120 + 2160 = 2306.
  return utc.hour() + utc.minute() / 3 + 24 * utc.day() + 720 * utc.month();
}

TournamentsManager::SlotDraw TournamentsManager::DrawSlot(int windowSeed, int slot) {
  // Each slot has its own generator: with window seed 2306 the slots use 2306, 2406 and 2506. The
  // game is drawn before the field size, and swapping the two calls would change both results. The
  // upper bounds are exclusive.
  SeededRandom random(100 * slot + windowSeed);
  SlotDraw draw;
  draw.game = random.Range(0, 5);
  draw.maxPlayers = random.Range(30, 300);
  return draw;
}

int TournamentsManager::DrawMaxScore(int windowSeed, int slot, int minScore, int maxScore) {
  // The same window and slot give the same number again, so entering a slot a second time does not
  // move the target, provided the game's bounds are the same.
  return SeededRandom(windowSeed + slot).Range(minScore, maxScore);
}

int TournamentsManager::PlayersAt(int maxPlayers, Ease entrance, float remain) {
  // Turns seconds left into the elapsed part, 0 at 180 and 0.5 at 90. With OutQuad, half the
  // window gives 0.75, so a field of 200 has 150 playing by then. The fraction is cut off, so a
  // window starts with 0 players.
  float elapsed = (kWindowSeconds - remain) / kWindowSeconds;
  return int(mathf::Lerp(0, float(maxPlayers), Easing::Evaluate(entrance, elapsed)));
}

int TournamentsManager::FirstPrize(int players) {
  // 150 players give a prize of 100, and 100 players give 83 after truncation.
  return int(mathf::Lerp(50, 150, float(players) / 300));
}

int TournamentsManager::LeadingScore(int maxScore, float remain) {
  // The clamp keeps progress at 1 from 110 seconds left onwards. With a maximum of 1000 and 145
  // seconds left, progress is 0.5, its fourth power 0.0625, and the leading score 63.
  return int(Easing::EaseInQuart(1, float(maxScore), 1 - mathf::Clamp01((remain - 110) / 70)));
}

int TournamentsManager::PlaceOf(int score, int players, int leading) {
  // The shortfall from the leading score is raised to the fourth power, so places improve quickly
  // at first and slowly near the top. Half the leading score in a field of 100 gives 1 + 99 x
  // 0.0625, which is cut to place 7.
  return int(Easing::EaseInQuart(1, float(players), 1 - ScoreRatio(score, leading)));
}

int TournamentsManager::RewardOf(int place, int players) {
  if (players <= 0) return 0;  // the curve divides by the field
  // Place 1 puts 1 into the curve and gets the whole first prize. For place 10 of 100 the input is
  // 0.91, its cube about 0.754, and the reward 5 + 78 x 0.754, cut to 63. FillStandingRow uses the
  // same formula and must change along with this one.
  return int(
      Easing::EaseInCubic(5, float(FirstPrize(players)), 1 - float(place - 1) / float(players)));
}

std::string TournamentsManager::HubTimerLine(float remain) {
  return "Compete with others! Ends in " + MinutesSeconds(remain);
}

// --- The frame ---

bool TournamentsManager::inHub() const {
  return Engine::Current().scenes().activeIndex() == kHubScene;
}

int TournamentsManager::PlayersNow(int slot) const {
  return PlayersAt(MaxPlayersCount[slot], PlayersEntrance[slot], RemainSeconds);
}

void TournamentsManager::Start() {
  instance = this;
  RemainSeconds = float(RemainSecondsAt(Clock::UtcNow()));
  if (inHub()) {
    // Arriving in the hub ends the tournament game, however the player left it.
    inTournamentGame = false;
    // The flag is static, so a window that ended inside a game is still reported here. The results
    // path calls SetupNewTournaments itself, after it has read the old draws.
    if (TournamentShowResult)
      ShowTournamentResults();
    else
      SetupNewTournaments();
  } else if (inTournamentGame && core::GamesManager::instance && curTournament >= 0) {
    const core::GamesManager& games = *core::GamesManager::instance;
    // The score bounds belong to the game's own GamesManager, so this draw has to wait until its
    // scene is running. Without that instance the slot keeps its previous value.
    MaxScoreInTournaments[curTournament] =
        DrawMaxScore(seed, curTournament, games.MinMaxTournamentScore, games.MaxMaxTournamentScore);
  }
}

void TournamentsManager::LogWhereWeAre() {
  // Written when it changes, not every frame: the log is a file.
  int scene = Engine::Current().scenes().activeIndex();
  // loggedScene_ starts at -1, which matches no scene index, so the first frame is logged.
  if (scene == loggedScene_ && inTournamentGame == loggedInGame_) return;
  loggedScene_ = scene;
  loggedInGame_ = inTournamentGame;
  log::Info(std::string("Tournament ") + (inTournamentGame ? "True" : "False") + " " +
            std::to_string(scene));
}

void TournamentsManager::Update() {
  const float r = float(RemainSecondsAt(Clock::UtcNow()));
  RemainSeconds = r;
  LogWhereWeAre();

  // Seconds left normally fall, so a rise such as 1 to 180 means a new window. The flag keeps this
  // branch active on later frames until the hub has shown the results.
  if (prevRemainSeconds < r || TournamentShowResult) {  // the window rolled over
    TournamentShowResult = true;
    // 1000 lies above any possible value, so the next comparison cannot report the same end twice.
    // It is also the starting value, which keeps a new manager's first frame from counting as an
    // end.
    prevRemainSeconds = 1000;
    if (inTournamentGame) {
      // An attempt cut short by the clock still counts with the score it had reached.
      Scores[curTournament] = std::max(Scores[curTournament], core::GamesManager::Score);
      // Cleared before the scene change, so that frames still running in this scene do not store
      // the score and ask for the hub again.
      inTournamentGame = false;
      Time::SetTimeScale(1);  // the game may stand paused behind a start or pause screen
      if (core::MainManager::instance) core::MainManager::instance->ChangeScene(kHubScene);
    } else if (inHub()) {
      ShowTournamentResults();
    }
    return;
  }
  // Elsewhere the end of a window is left to the hub or a tournament game.
  if (!inHub() && !inTournamentGame) return;
  // Reached only in the hub or a tournament game. In other scenes the value stays at 1000, so no
  // end is detected there.
  prevRemainSeconds = r;
  if (inHub())
    UpdateHubSlots();
  else
    UpdateInGameLabels();
}

// Runs every hub frame because the field and the leading score grow while the player's score
// stands still, so a shown place can get worse. A score of 200 against a final 1000 leads at 145
// seconds left, when the leading score is 63, and is 62nd of 150 once it has reached 1000.
void TournamentsManager::UpdateHubSlots() {
  SetLabel(Timer, HubTimerLine(RemainSeconds));
  for (int i = 0; i < kSlots; ++i) {
    const int players = PlayersNow(i);
    SetLabel(PlayersCount, i, std::to_string(players) + "Playing");
    SetLabel(MainPrize, i, std::to_string(FirstPrize(players)));
    if (i >= int(MainMenuResults.size()) || !MainMenuResults[i]) continue;
    // A score of 0 counts as not played, the same test ShowTournamentResults uses.
    const bool played = Scores[i] >= 1;
    MainMenuResults[i]->SetActive(played);
    if (!played) continue;
    const int place =
        PlaceOf(Scores[i], players, LeadingScore(MaxScoreInTournaments[i], RemainSeconds));
    SetLabel(MainMenuPlaces, i, "Your place: " + NumbertoPlaceFormat(place));
    SetLabel(MainMenuRewards, i, std::to_string(RewardOf(place, players)));
  }
}

void TournamentsManager::UpdateInGameLabels() {
  const std::string line = "Ends in " + MinutesSeconds(RemainSeconds);
  SetLabel(Timer, line);
  SetLabel(InGameTimer, line);
  // All labels in a game show the numbers of the slot being played, whatever their index. Without
  // a slot the count is 0, which still gives a valid first prize of 50.
  const int players = curTournament >= 0 ? PlayersNow(curTournament) : 0;
  for (int i = 0; i < kSlots; ++i) {
    SetLabel(PlayersCount, i, std::to_string(players) + "Playing");
    SetLabel(MainPrize, i, std::to_string(FirstPrize(players)));
  }
}

void TournamentsManager::SetupNewTournaments() {
  TournamentShowResult = false;
  const DateTime now = Clock::UtcNow();
  // The seed and the seconds left come from one clock reading, so they belong to the same window
  // even if it turns during this call.
  seed = SeedAt(now);
  RemainSeconds = float(RemainSecondsAt(now));
  const core::MainManager* main = core::MainManager::instance.get();
  for (int i = 0; i < kSlots; ++i) {
    const SlotDraw draw = DrawSlot(seed, i);
    curTournamentGames[i] = draw.game;
    MaxPlayersCount[i] = draw.maxPlayers;
    if (i < int(Icons.size()) && Icons[i] && main && draw.game < int(main->miniGameIcons.size()))
      Icons[i]->sprite = main->miniGameIcons[draw.game];
    SetLabel(Names, i, core::MainManager::miniGameNames[draw.game]);
  }
}

// --- Entering and ending an attempt ---

void TournamentsManager::LoadTurnament(int TournamentInd) {
  if (TournamentInd < 0 || TournamentInd >= kSlots) return;
  // Both statics must be set before the scene changes, because the manager started in the game's
  // scene reads them to know that it is in a tournament and which slot to draw for.
  curTournament = TournamentInd;
  inTournamentGame = true;
  if (core::MainManager::instance)
    core::MainManager::instance->ChangeScene(curTournamentGames[TournamentInd] + kFirstGameScene);
}

void TournamentsManager::ShowLoseUi(int Score) {
  if (curTournament < 0) return;
  const int k = curTournament;
  // Place and rewards below follow the best score of the window, so a weaker repeat does not lower
  // the standing shown by its own score.
  Scores[k] = std::max(Scores[k], Score);
  const int s = Scores[k];
  if (LoseUiGo) LoseUiGo->SetActive(true);
  if (core::InGameUi::instance) {
    if (core::InGameUi::instance->TopUiCloseBut)
      core::InGameUi::instance->TopUiCloseBut->gameObject().SetActive(true);
    if (core::InGameUi::instance->TopUiPauseBut)
      core::InGameUi::instance->TopUiPauseBut->gameObject().SetActive(false);
  }
  const int players = PlayersNow(k);
  const int p = PlaceOf(s, players, LeadingScore(MaxScoreInTournaments[k], RemainSeconds));
  // Rows run from two places behind the player to two ahead, with row 2 the player's own. At place
  // 7 they show 9, 8, 7, 6, 5. At place 1 the last two would be 0 and -1 and are hidden, as are
  // places beyond the field.
  const int e = p + 2;
  for (int i = 0; i < int(ProfilImgs.size()); ++i) {
    if (!ProfilImgs[i]) continue;
    const int q = e - i;
    const bool shown = q >= 1 && q <= players;
    ProfilImgs[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    SetLabel(Places, i, NumbertoPlaceFormat(q));
    SetLabel(Rewards, i, std::to_string(RewardOf(q, players)));
    if (i == 2) {
      if (core::MainManager::ProfilePic) ProfilImgs[i]->sprite = core::MainManager::ProfilePic;
      continue;
    }
    // Picture and name are seeded by place, window and slot. FillStandingRow uses the same sum, so
    // an opponent looks the same in both lists.
    if (!ProfilePics.empty())
      ProfilImgs[i]->sprite =
          ProfilePics[SeededRandom(q + seed + k).Range(0, int(ProfilePics.size()))];
    SetLabel(NamesText, i, core::MainManager::GetRandomName(q + seed + k));
  }
  // Players and leading score keep changing with the clock, so they are copied here for rows that
  // may be filled much later.
  standingsDue_ = {LeaderboardContentRt, k, players,
                   LeadingScore(MaxScoreInTournaments[k], RemainSeconds), seed};
  // The full standings are filled now only when they are on show.
  if (LeaderboardGO && LeaderboardGO->activeSelf()) {
    UpdateLeaderboarWindow(standingsDue_);
    // An empty Field has slot -1, which UpdateLeaderboarWindow ignores, so these rows are not
    // filled twice.
    standingsDue_ = {};
  }
}

// --- The full standings ---

void TournamentsManager::UpdateLeaderboarWindow(const Field& field) {
  // Returns when nothing is waiting, or when the field was taken for a different list than the
  // current one.
  if (field.slot < 0 || !LeaderboardContentRt || field.content.get() != LeaderboardContentRt.get())
    return;
  const int k = field.slot;
  const int players = field.players;
  if (players <= 0) return;
  RectTransform& content = *LeaderboardContentRt;
  GameObject& rows = content.gameObject();
  if (int(rows.childCount()) == 0) return;  // the content holds its first row from the start
  float y = rows.Child(0).rectTransform()->anchoredPosition.y;
  // The scrolled area must span the whole field: 100 players need 18200 units.
  content.sizeDelta.y = kStandingsRowHeight * float(players);
  for (int n = 1; n <= players; ++n) {
    if (n > int(rows.childCount())) {
      GameObject& copy = Instantiate(LeaderboardProfileGO, &rows);
      y -= kStandingsRowHeight;
      copy.rectTransform()->anchoredPosition = {kStandingsRowX, y};
    }
    FillStandingRow(n - 1, n, field);
  }
  // Rows of a larger field seen earlier stay out of the list.
  for (int n = players; n < int(rows.childCount()); ++n) rows.Child(n).SetActive(false);

  const int f = PlaceOf(Scores[k], players, field.leading);
  // Places count from 1 and rows from 0, so the player's row is f - 1; the range test protects
  // that lookup.
  if (LeaderboardSR && f >= 1 && f <= int(rows.childCount())) {
    Vec2 to = core::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(
        *LeaderboardSR, *rows.Child(f - 1).rectTransform());
    content.SetLocalPosition({to.x, to.y, 0});
  }
}

void TournamentsManager::FillStandingRow(int row, int place, const Field& field) {
  GameObject& object = LeaderboardContentRt->gameObject().Child(row);
  // The row may have been hidden by an earlier, smaller field.
  object.SetActive(true);
  LeaderboardProfile* profile = object.GetComponent<LeaderboardProfile>();
  if (!profile) return;
  const int slot = field.slot, players = field.players, leading = field.leading;
  const int you = PlaceOf(Scores[slot], players, leading);
  // 1 for first place and falling by 1 / players with each place; it feeds both the score and the
  // reward curve. The caller has already ruled out an empty field, so the division holds.
  const float o = 1 - float(place - 1) / float(players);
  const bool isPlayer = place == you;
  if (isPlayer) {
    if (profile->ProfileLogo)
      profile->ProfileLogo->sprite = core::MainManager::ProfilePic
                                         ? core::MainManager::ProfilePic
                                         : (ProfilePics.empty() ? nullptr : ProfilePics[0]);
    SetLabel(profile->Name, "You");
    SetLabel(profile->Score, std::to_string(Scores[slot]));
  } else {
    // Opponents' scores are made up from their place: first gets the leading score, and place 51
    // of 100 gets 63 when the leading score is 1000.
    SetLabel(profile->Score, std::to_string(int(Easing::EaseInQuart(1, float(leading), o))));
    if (profile->ProfileLogo && !ProfilePics.empty())
      profile->ProfileLogo->sprite =
          ProfilePics[SeededRandom(place + field.seed + slot).Range(0, int(ProfilePics.size()))];
    SetLabel(profile->Name, core::MainManager::GetRandomName(place + field.seed + slot));
  }
  if (profile->PlayerBG) profile->PlayerBG->SetActive(isPlayer);
  if (profile->LogoFrame) profile->LogoFrame->SetActive(isPlayer);
  SetLabel(profile->Place, NumbertoPlaceFormat(place));
  SetLabel(profile->Reward,
           std::to_string(int(Easing::EaseInCubic(5, float(FirstPrize(players)), o))));
}

void TournamentsManager::ShowLeaderboard() {
  if (!LeaderboardGO) return;
  // Fills the rows left by the last attempt before the window appears. On a second opening nothing
  // is waiting and the existing rows are shown again.
  UpdateLeaderboarWindow(standingsDue_);
  standingsDue_ = {};
  LeaderboardGO->SetActive(true);
  // The window pops open; the list scrolls once it stands.
  auto& tweens = Engine::Current().Get<TweenRunner>();
  Transform& window = LeaderboardGO->transform();
  // Stops a pop still running from an earlier opening, so two tweens do not drive the same scale.
  tweens.Kill(window);
  window.SetLocalScale(Vec3::One() * 0.85f);
  Ref<TournamentsManager> self(this);
  // Unscaled time lets the pop finish, and scrolling start, even while the time scale is 0.
  tweens.ScaleTo(window, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([self] {
    if (self) self->EnableScrolling();
  });
}

void TournamentsManager::HideLeaderboard() {
  if (LeaderboardGO) LeaderboardGO->SetActive(false);
  // Scrolling goes off with the window and comes back when ShowLeaderboard's tween completes.
  if (LeaderboardSR) LeaderboardSR->vertical = false;
}

void TournamentsManager::EnableScrolling() {
  if (LeaderboardSR) LeaderboardSR->vertical = true;
}

// --- Results in the hub ---

void TournamentsManager::ShowTournamentResults() {
  if (TournamnetResultsWindow) {
    TournamnetResultsWindow->SetActive(true);
    core::panel_kit::RaiseOverPanels(*TournamnetResultsWindow);
  }
  TotalWin = 0;
  TotalStars = 0;
  // Counts the result rows in use, so played slots are packed together: with slots 0 and 2 played,
  // rows 0 and 1 are filled.
  int c = 0;
  const core::MainManager* main = core::MainManager::instance.get();
  for (int j = 0; j < kSlots; ++j) {
    if (Scores[j] <= 0) continue;
    const int game = curTournamentGames[j];
    if (c < int(ResultsGamesIcons.size()) && ResultsGamesIcons[c]) {
      ResultsGamesIcons[c]->gameObject().SetActive(true);
      if (main && game < int(main->miniGameIcons.size()))
        ResultsGamesIcons[c]->sprite = main->miniGameIcons[game];
    }
    const int field = MaxPlayersCount[j];
    // The window is over, so the place is measured against the full maximum and full field rather
    // than the values LeadingScore and PlayersAt give during play.
    const int n = PlaceOf(Scores[j], field, MaxScoreInTournaments[j]);
    SetLabel(ResultsPlaces, c, NumbertoPlaceFormat(n));
    if (n <= 10) TotalStars += kTopTenStars;
    const int reward = RewardOf(n, field);
    TotalWin += reward;
    SetLabel(ResultsRewards, c, std::to_string(reward));
    c += 1;
  }
  for (int i = c; i < int(ResultsGamesIcons.size()); ++i)
    if (ResultsGamesIcons[i]) ResultsGamesIcons[i]->gameObject().SetActive(false);
  // Nothing was played, so the window raised above is closed again and the next tournaments are
  // set up at once.
  if (c == 0) {
    if (TournamnetResultsWindow) TournamnetResultsWindow->SetActive(false);
    SetupNewTournaments();
    return;
  }
  // Each further entry moves the group 105 units left: x is 210 for one, 105 for two and 0 for
  // three.
  if (ResultsGamesParent) ResultsGamesParent->anchoredPosition = {315 - 105 * float(c), 556};
  SetLabel(ResultsSumReward, std::to_string(TotalWin));
  SetLabel(ResultsStars, std::to_string(TotalStars));
  if (TournamnetResultsRvBut) TournamnetResultsRvBut->gameObject().SetActive(true);
  // A count-up from earlier results would write to the same label, so it is stopped first.
  StopCoroutine(bonusRoutine_);
  bonusRoutine_ = StartCoroutine(AddBonusMoney());
  // Comes last because it replaces the games and field sizes read in the loop. TotalWin,
  // TotalStars and Scores are untouched and wait for the claim.
  SetupNewTournaments();
}

Routine TournamentsManager::PopBadge(Image& badge) {
  // Fades in while shrinking from 1.2 to 1; t is tested before it grows.
  for (float t = 0; t < 1;) {
    t += 2 * Time::deltaTime();
    badge.SetColor(Color::White().WithAlpha(Easing::EaseInOutQuad(0, 1, t)));
    float s = Easing::EaseInOutQuad(1.2f, 1, t);
    badge.transform().SetLocalScale({s, s, s});
    co_await NextFrame();
  }
}

// Counts the label from one sum to the next in about half a second of game time. It changes the
// display alone; TotalWin keeps its value.
Routine TournamentsManager::BlendSum(int from, float factor) {
  for (float t = 0; t < 1;) {
    t += 2 * Time::deltaTime();
    SetLabel(ResultsSumReward,
             std::to_string(int(mathf::Lerp(float(from), factor * float(from), t))));
    co_await NextFrame();
  }
}

// Plays the multipliers one after the other, skipping any that equals 1. A win of 100 with a bonus
// of 1.5 and a level multiplier of 2 counts from 100 to 150, then from 150 to 300. ClaimResult
// works out the payment separately from TotalWin.
Routine TournamentsManager::AddBonusMoney() {
  int r = TotalWin;
  const float bonus = core::MainManager::CurBonusMult();
  if (bonus != 1) {
    if (WinGameBonusIcon) co_await PopBadge(*WinGameBonusIcon);
    co_await BlendSum(r, bonus);
  }
  // The level step has to start from the sum the bonus step ended on.
  r = int(bonus * float(r));
  const float level = core::MainManager::CurLevelMult();
  if (level != 1) {
    SetScale(WinGameBonusIcon, 0);
    if (WinGameMultIcon) {
      if (Text* label = ChildText(WinGameMultIcon->gameObject(), "Text"))
        label->SetText(FormatGeneral(Prefs::GetFloat(core::MainManager::kMultiplierKey, 1)) + "X");
      co_await PopBadge(*WinGameMultIcon);
    }
    co_await BlendSum(r, level);
  }
  SetScale(WinGameBonusIcon, 0);
  SetScale(WinGameMultIcon, 0);
}

void TournamentsManager::ShowRvDoubleMoney() {
  if (!ads::AdsManager::instance) return;
  Ref<TournamentsManager> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        if (!self) return;
        // The count-up must not write the single total over the doubled one.
        self->StopCoroutine(self->bonusRoutine_);
        // Stopping the routine skips its closing lines, so the badges it may have left visible are
        // hidden here.
        SetScale(self->WinGameBonusIcon, 0);
        SetScale(self->WinGameMultIcon, 0);
        // Doubles the sum before multipliers, so ClaimResult's multiplier applies to the doubled
        // amount.
        self->TotalWin *= 2;
        SetLabel(self->ResultsSumReward, std::to_string(self->TotalWin));
        if (self->TournamnetResultsRvBut)
          self->TournamnetResultsRvBut->gameObject().SetActive(false);
      },
      "Double tournaments reward");
}

void TournamentsManager::ClaimResult() {
  // One payment per claim, however often the button is tapped.
  if (claiming_ || !core::panel_kit::CanFlyTickets()) return;
  claiming_ = true;
  Ref<TournamentsManager> self(this);
  // Cut to whole tickets like the payment in the callback, so the flying amount follows the same
  // rounding.
  const float amount = float(int(core::MainManager::CurSumRewardMult() * float(TotalWin)));
  // Tickets and stars are credited in the callback rather than on the tap. claiming_ stays set
  // until its end and blocks further claims meanwhile.
  core::panel_kit::FlyTicketsToTopBar(ResultsSumReward, transform(), amount, [self] {
    if (!self) return;
    core::MainManager::SetTickets(
        core::MainManager::Tickets() +
        int(core::MainManager::CurSumRewardMult() * float(self->TotalWin)));
    if (self->TournamnetResultsWindow) self->TournamnetResultsWindow->SetActive(false);
    self->SetupNewTournaments();
    // ShowTournamentResults pays every slot with a score above 0, so scores left here would be
    // paid again at the next end.
    Scores = {};
    if (rewards::LevelUpWindow::instance)
      rewards::LevelUpWindow::instance->AddStarsForLevelUp(self->TotalStars);
    // Cleared after being handed over, so the same stars cannot be added a second time.
    self->TotalStars = 0;
    self->claiming_ = false;
  });
}

}  // namespace competitions
