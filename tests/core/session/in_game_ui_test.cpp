/*
 * Plays attempts to a chosen score and follows the cards that end, pause or resume them, down to
 * the tickets paid. A win counts its reward up on the label, an optional video doubles it, and
 * LoadNextMission lets the tickets fly before it pays them, stores the mission and reloads the
 * scene or opens the level-up window. Many tests call a step twice or out of order, since an
 * attempt may have one result and one payout. Prefs and the statics of MainManager outlive a load,
 * so loops that play several attempts have to set or restore them.
 */
#include "core/session/in_game_ui.h"

#include <functional>
#include <vector>

#include "core/session/session_fixture.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/util/log.h"
#include "rewards/level_up_window.h"

using namespace platform;
using namespace core;

namespace {

class InGameUiTest : public test::SessionTest {
 protected:
  // Looked up on each call, because loading a scene can replace the instance and a kept reference
  // would then dangle.
  InGameUi& ui() { return *InGameUi::instance; }
  // Bound while the fixture is constructed; this works because the base class, which holds the
  // engine, is constructed first.
  AdMediation& ads = engine.Get<AdMediation>();

  // The reward icons are shown and hidden by scaling, so a scale of 0 means hidden.
  float Scale(const Ref<Image>& icon) { return icon->transform().localScale().x; }
  // Collects the win screen, lets the tickets fly and the scene reload.
  void Collect() {
    ui().LoadNextMission();
    // At 60 frames a second this is 5 s, enough for the slide and the flight of about 3 s and the
    // reload after them.
    Frames(5 * 60);
  }
};

TEST_F(InGameUiTest, LosingShowsOneResultStoresNoHighscoreAndResetsTheScore) {
  Prefs::SetInt("DodaDurhighscore", 5);
  PlayTo(8);
  log::Capture capture;
  ui().ShowLoseUi();
  // The first result wins: the later calls change no card and request no second ad.
  ui().ShowLoseUi();  // two collisions in one frame
  ui().ShowWinUi();
  EXPECT_EQ(capture.Count("RequestIntersectional"), 1);
  EXPECT_TRUE(Active("LoseUi"));
  EXPECT_FALSE(Active("WinUi"));
  EXPECT_EQ(TextOf("LoseGameTask"), "Score 10 points!");
  EXPECT_EQ(TextOf("LoseGameProgress"), "You scored 8/10 points");
  EXPECT_EQ(TextOf("LoseGameRewardName"), "Mission 1 Reward");
  EXPECT_EQ(TextOf("LoseGameReward"), "20");
  EXPECT_EQ(TextOf("LoseGameStars"), "5");
  EXPECT_FLOAT_EQ(ui().LoseGameSlider->fillAmount(), 0.8f);
  EXPECT_EQ(Prefs::GetInt("DodaDurhighscore"), 5);
  // The score is cleared although the card still says 8/10, so the card has to take its numbers
  // before the reset.
  EXPECT_EQ(GamesManager::Score, 0);
  EXPECT_FALSE(GamesManager::GameStarted);
}

TEST_F(InGameUiTest, TheResultOfAnAttemptFollowsTheNeededScore) {
  // Reaching the needed score exactly is a win: with 10 needed, 9 loses and 10 wins.
  for (auto [score, win] : {std::pair{9, false}, std::pair{10, true}, std::pair{14, true}}) {
    SCOPED_TRACE(score);
    PlayTo(score);
    ui().ShowResultUi();
    EXPECT_EQ(Active("WinUi"), win);
    EXPECT_EQ(Active("LoseUi"), !win);
  }
}

TEST_F(InGameUiTest, AResumedAttemptPlaysOnAndItsNextEndHasAResult) {
  for (bool won : {false, true}) {
    PlayTo(won ? 12 : 4);
    won ? ui().ShowWinUi() : ui().ShowLoseUi();
    // The score is handed in because losing has already set GamesManager::Score to 0.
    ui().ResumeAttempt(won ? 12 : 4);  // a revive
    EXPECT_FALSE(Active("LoseUi"));
    EXPECT_FALSE(Active("WinUi"));
    EXPECT_TRUE(GamesManager::GameStarted);
    EXPECT_TRUE(Active("TopUiPauseBut")) << "play can be paused again";
    EXPECT_EQ(TextOf("TopUiPoints"), won ? "12" : "4");
    GamesManager::instance->AddScore(1);
    // Resuming has to lift the block on a second result, or this end would show no card. The card
    // counts the revived points plus one, 13 or 5.
    won ? ui().ShowWinUi() : ui().ShowLoseUi();
    EXPECT_TRUE(Active(won ? "WinUi" : "LoseUi"));
    EXPECT_EQ(TextOf(won ? "WinGameProgress" : "LoseGameProgress"),
              won ? "You scored 13/10 points" : "You scored 5/10 points");
  }
}

TEST_F(InGameUiTest, WinStoresHighscoreOnlyWhenHigher) {
  // 15 beats the stored 12 and replaces it; 11 wins the mission but leaves 12 in place.
  for (auto [stored, score, kept] : {std::tuple{12, 15, 15}, std::tuple{12, 11, 12}}) {
    Prefs::SetInt("DodaDurhighscore", stored);
    PlayTo(score);
    ui().ShowWinUi();
    EXPECT_EQ(Prefs::GetInt("DodaDurhighscore"), kept);
  }
  EXPECT_EQ(TextOf("WinGameProgress"), "You scored 11/10 points");
  EXPECT_EQ(TextOf("WinGameRewardName"), "Mission 1 Reward");
  EXPECT_EQ(TextOf("winGameStars"), "5");
}

TEST_F(InGameUiTest, WinRewardCountsThroughBoosterThenMultiplier) {
  MainManager::BoosterTime = 1000;
  Prefs::SetFloat("CurMultiplier", 1.5f);
  PlayTo(12);
  ui().ShowWinUi();
  EXPECT_EQ(TextOf("WinGameReward"), "20");
  std::vector<int> values;
  std::string labelWhenMultShown;
  bool bonusSeen = false;
  // The condition samples the label as the count runs, keeping each new value and the first label
  // seen with the multiplier icon. The icons are gone again at the end, so they have to be caught
  // on the way.
  ASSERT_TRUE(RunUntil([&] {
    int v = std::stoi(TextOf("WinGameReward"));
    if (values.empty() || values.back() != v) values.push_back(v);
    bonusSeen |= Scale(ui().WinGameBonusIcon) > 0;
    if (labelWhenMultShown.empty() && Scale(ui().WinGameMultIcon) > 0)
      labelWhenMultShown = TextOf("WinGameReward");
    return !ui().countingReward();
  }));
  EXPECT_TRUE(bonusSeen);
  EXPECT_EQ(labelWhenMultShown, "40");  // the booster phase ended on 20 x 2
  EXPECT_EQ(TextOf("WinGameMultIcon/Text"), "1.5X");
  EXPECT_EQ(values.front(), 20);
  // 20 x 2 for the booster, then x 1.5 for the multiplier.
  EXPECT_EQ(values.back(), 60);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(values.size(), 6u);  // counted up over frames, not jumped
  EXPECT_EQ(Scale(ui().WinGameBonusIcon), 0);
  EXPECT_EQ(Scale(ui().WinGameMultIcon), 0);
}

TEST_F(InGameUiTest, TheWinLabelEndsOnWhatTheCollectPaysWhenTheBoosterEndsMeanwhile) {
  // Mission 1 (20 tickets) at multiplier 1.3; the booster has `booster` seconds left at the win.
  struct Case {
    float booster;
    bool doubled;
    int shown;
  };
  // 20 x 1.3 = 26 without a booster and 20 x 2 x 1.3 = 52 with one. The 0.2 s booster runs out
  // during the count but still pays 52, so the factor is fixed at the win; the video turns 52 into
  // 104.
  const Case cases[] = {{0, false, 26}, {0.2f, false, 52}, {1000, false, 52}, {0.2f, true, 104}};
  for (const Case& c : cases) {
    SCOPED_TRACE("booster " + std::to_string(c.booster) + (c.doubled ? ", doubled" : ""));
    Prefs::SetFloat("CurMultiplier", 1.3f);
    MainManager::SetTickets(0);
    PlayTo(10);
    // Set after PlayTo, since the booster runs down on the game clock and 0.2 s might not last
    // until the win.
    MainManager::BoosterTime = c.booster;
    ui().ShowWinUi();
    ASSERT_TRUE(RunUntil([&] { return !ui().countingReward(); }));
    if (c.doubled) {
      Tap("winDoubleTickets");
      ASSERT_EQ(ads.showing(), FullScreenAd::RewardedVideo);
      Frames(90);  // watched to its end (1 s)
      Tap("AdClose");
    }
    EXPECT_EQ(TextOf("WinGameReward"), std::to_string(c.shown));
    Tap("LoadNextMission");
    ASSERT_TRUE(RunUntil([] { return MainManager::Tickets() > 0; }, 5));
    EXPECT_EQ(MainManager::Tickets(), c.shown);
    MainManager::BoosterTime = 0;
    // The payout moved on to mission 2, which needs 25 points, so the next PlayTo(10) would lose.
    // The stars are cleared as well, so they cannot add up to a level-up across the cases.
    Prefs::SetInt("DodaDurMission", 0);
    Prefs::SetInt("Stars", 0);
  }
}

TEST_F(InGameUiTest, WinRewardWithoutMultipliersShowsBaseAndNoIcons) {
  PlayTo(10);
  ui().ShowWinUi();
  Frames(90);
  EXPECT_FALSE(ui().countingReward());
  EXPECT_EQ(TextOf("WinGameReward"), "20");
  EXPECT_EQ(Scale(ui().WinGameBonusIcon), 0);
  EXPECT_EQ(Scale(ui().WinGameMultIcon), 0);
}

TEST_F(InGameUiTest, CollectPaysAfterTheFlightStoresTheMissionAndStartsTheNext) {
  PlayTo(10);
  ui().ShowWinUi();
  Frames(60);
  ui().LoadNextMission();
  // The bar slides in (about 1/3 s), then the tickets fly for 2.7 s before they are paid.
  Frames(150);
  // Nothing is paid while the tickets are still in the air.
  EXPECT_EQ(MainManager::Tickets(), 0);
  ASSERT_TRUE(RunUntil([] { return MainManager::Tickets() == 20; }, 2));
  EXPECT_EQ(Prefs::GetInt("DodaDurMission"), 1);
  EXPECT_EQ(Prefs::GetInt("Stars"), 5);
  // Unlike MainManager's ReloadScene, which records the current scene, collecting leaves PrevScene
  // at -1.
  EXPECT_EQ(MainManager::PrevScene, -1);
  Frames(2);
  EXPECT_TRUE(Active("StartUi"));
  EXPECT_EQ(TextOf("StartGameTask"), "Score 25 points!");
  EXPECT_EQ(TextOf("StartGameRewardName"), "Mission 2 Reward");
  EXPECT_EQ(TextOf("TopUI/Tickets/TicketsText"), "20");
}

TEST_F(InGameUiTest, NoLeavingWhileTheCollectedTicketsFly) {
  PlayTo(10);
  ui().ShowWinUi();
  Frames(60);
  ui().LoadNextMission();
  Frames(30);
  ui().BackToMenu();  // would drop the reward in flight
  ui().ShowContinueUi();
  ui().LoadNextMission();  // a second collect pays nothing more
  ASSERT_TRUE(RunUntil([] { return MainManager::Tickets() == 20; }, 4));
  // Runs on after the payout, so that a second one from the repeated collect would show up.
  Frames(60);
  EXPECT_EQ(MainManager::Tickets(), 20);
  EXPECT_FALSE(Active("ContinueUi"));
  EXPECT_TRUE(Active("StartUi"));
}

TEST_F(InGameUiTest, LastMissionPaysAgainAndStaysStored) {
  Prefs::SetInt("DodaDurMission", 4);
  PlayTo(80);
  ui().ShowWinUi();
  Frames(60);
  Collect();
  EXPECT_EQ(MainManager::Tickets(), 50);
  // The stored number stays at 4 and does not grow to 5, so the last mission can be played and
  // paid again.
  EXPECT_EQ(Prefs::GetInt("DodaDurMission"), 4);
}

TEST_F(InGameUiTest, DoubleTicketsVideoDoublesWhatIsPaid) {
  MainManager::BoosterTime = 1000;
  Prefs::SetFloat("CurMultiplier", 1.5f);
  PlayTo(10);
  Frames(30);  // the video loads
  ui().ShowWinUi();
  Frames(10);  // part-way through the count-up
  // The video starts while the label is still counting; the count must still end on the doubled
  // amount, 20 x 2 x 1.5 x 2 = 120.
  ui().ShowRvWinGameDoubleTickets();
  ASSERT_EQ(ads.showing(), FullScreenAd::RewardedVideo);
  Frames(90, 1.0f / 60);  // watched to its end (1 s)
  ads.Close();
  Frames(60);
  EXPECT_EQ(ui().DoubleWinTickets, 2);
  EXPECT_EQ(TextOf("WinGameReward"), "120");
  // The offer goes away once used, so one win cannot be doubled twice.
  EXPECT_FALSE(Active("winDoubleTickets"));
  MainManager::BoosterTime = 1000;
  Collect();
  EXPECT_EQ(MainManager::Tickets(), 120);
}

TEST_F(InGameUiTest, VideoClosedEarlyPaysTheSingleReward) {
  PlayTo(10);
  Frames(30);
  ui().ShowWinUi();
  ui().ShowRvWinGameDoubleTickets();
  Frames(10);
  // After 10 frames the video has not reached its end, so closing it earns nothing; the factor
  // stays 1 and the offer remains open.
  ads.Close();
  Frames(60);
  EXPECT_EQ(ui().DoubleWinTickets, 1);
  EXPECT_TRUE(Active("winDoubleTickets"));
  Collect();
  EXPECT_EQ(MainManager::Tickets(), 20);
}

TEST_F(InGameUiTest, LevelUpOpensInsteadOfTheReloadAndItsClaimStartsTheNextMission) {
  // 25 stars and the 5 of this win make 30, which is enough for level 2.
  Prefs::SetInt("Stars", 25);
  PlayTo(10);
  ui().ShowWinUi();
  Frames(60);
  Collect();
  EXPECT_EQ(MainManager::Tickets(), 20);
  EXPECT_EQ(Prefs::GetInt("CurLevel"), 2);
  ASSERT_TRUE(Active("LevelUpWindowGO"));
  EXPECT_FALSE(Active("StartUi")) << "not reloaded: the window waits for its claim";
  EXPECT_FALSE(Active("WinUi")) << "the paid win card gives way to the window";
  EXPECT_EQ(TextOf("LevelUpReward"), "22");
  rewards::LevelUpWindow::instance->ClaimLevelUp();
  Frames(5 * 60);
  // The 20 tickets of the win were paid before the window opened; the claim adds its 22, and the
  // reload that was held back follows.
  EXPECT_EQ(MainManager::Tickets(), 42);
  EXPECT_FALSE(Active("LevelUpWindowGO"));
  EXPECT_TRUE(Active("StartUi"));
  EXPECT_EQ(TextOf("StartGameTask"), "Score 25 points!");
  EXPECT_EQ(GamesManager::Score, 0);
}

TEST_F(InGameUiTest, PauseStopsTimeAndShowsTheAttempt) {
  PlayTo(4);
  ui().ShowContinueUi();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(TextOf("ContinueGameProgress"), "You scored 4/10 points");
  EXPECT_EQ(TextOf("ContinueGameReward"), "20");
  EXPECT_FLOAT_EQ(ui().ContinueGameSlider->fillAmount(), 0.4f);
  // During a pause the close button takes the place of the pause button, and resuming swaps them
  // back.
  EXPECT_TRUE(Active("TopUiCloseBut"));
  ui().HideContinueUi();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Active("ContinueUi"));
  EXPECT_TRUE(Active("TopUiPauseBut"));
  EXPECT_TRUE(GamesManager::GameStarted);
}

TEST_F(InGameUiTest, ThePauseActsOnlyOnAnAttemptBeingPlayed) {
  // Every pause button and the app's loss of focus come here: on the start screen, a result, a
  // pause already up or a reward in flight it changes nothing.
  struct Case {
    const char* when;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"start screen", [this] { LoadGame(); }},
      {"lose screen", [this] { PlayTo(2), ui().ShowLoseUi(); }},
      {"win screen", [this] { PlayTo(12), ui().ShowWinUi(); }},
      {"collecting", [this] { PlayTo(12), ui().ShowWinUi(), ui().LoadNextMission(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    c.reach();
    // The states differ in their time scale, 0 on the start screen for instance, so each is
    // compared with its own value before the call.
    const float scale = Time::timeScale();
    ui().ShowContinueUi();
    EXPECT_FALSE(Active("ContinueUi"));
    EXPECT_EQ(Time::timeScale(), scale);
  }
  PlayTo(3);
  ui().ShowContinueUi();
  Time::SetTimeScale(1);  // something else starting the clock must not open a second pause
  ui().ShowContinueUi();
  EXPECT_TRUE(Active("ContinueUi"));
  // One hide has to be enough; a second pause stacked on the first would leave the card up.
  ui().HideContinueUi();
  EXPECT_FALSE(Active("ContinueUi"));
}

TEST_F(InGameUiTest, NoPointCountsOnceTheAttemptHasEnded) {
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    PlayTo(won ? 12 : 4);
    won ? ui().ShowWinUi() : ui().ShowLoseUi();
    // Compared with what the strip shows after the result, since the ended attempt may have
    // changed it already.
    const std::string strip = TextOf("TopUiPoints");
    GamesManager::instance->AddScore(1);  // a ball still falling through a hoop
    EXPECT_EQ(TextOf("TopUiPoints"), strip);
    // A win keeps its 12 points, while a loss has already reset the score and must stay at 0.
    EXPECT_EQ(GamesManager::Score, won ? 12 : 0);
  }
}

TEST_F(InGameUiTest, ACardOfTheSessionCoversEveryCanvasOfTheGame) {
  PlayTo(2);
  // This canvas is made by the test after the scene was loaded, so the session has to find it
  // rather than know it from its own layout.
  auto& menus = GameObject::CreateUI("GameMenus");
  menus.AddComponent<Canvas>().sortingOrder = 1;
  Frames(1);
  auto covered = [&] {
    auto* group = menus.GetComponent<CanvasGroup>();
    // A canvas that was never covered may have no CanvasGroup, and that counts as uncovered. The
    // game's own widgets must be blocked together with it.
    return group && !group->blocksRaycasts && !ui().gameWidgets->blocksRaycasts;
  };
  EXPECT_FALSE(covered()) << "play";
  ui().ShowContinueUi();
  Frames(1);
  EXPECT_TRUE(covered()) << "pause";
  ui().HideContinueUi();
  Frames(1);
  EXPECT_FALSE(covered()) << "play again";
  ui().ShowLoseUi();
  Frames(1);
  EXPECT_TRUE(covered()) << "result";
}

}  // namespace
