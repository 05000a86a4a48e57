// Doda Dur's course: landings score on both counters, a game ends on the floor with the session's
// result, a revive by video from 3 points once a scene, and the best score.
#include <optional>
#include <vector>

#include "ads/ads_manager.h"
#include "games/templates/dodadur/dodadur_fixture.h"
#include "platform/physics3d/physics3d.h"
#include "platform/store/prefs.h"

namespace {
using namespace platform;
using games::dodadur::MenuType;
using test::DodaDurTest;

// Follows from the two numbers below: 20 up against a pull of 40 gives 2 * 20 / 40 = 1 s in the
// air and 20 * 20 / (2 * 40) = 5 units of height.
TEST_F(DodaDurTest, AHopLastsOneSecondAndRisesFiveUnits) {
  OpenAndPlay();
  auto& movement = *ball().GetComponent<games::dodadur::PlayerMovement>();
  EXPECT_FLOAT_EQ(movement.yVelocity(), 20);
  EXPECT_EQ(engine.Get<Physics3D>().gravity(), (Vec3{0, -40, 0}));
}

TEST_F(DodaDurTest, EachLandingScoresOnceOnBothCountersAndStartsTheNextHop) {
  OpenAndPlay();
  std::vector<bool> started;
  // Added before the first steering, because that slider move is what raises the event.
  games::dodadur::GameManager::OnStartGame.Add([&] { started.push_back(true); });
  SteerTo(PlatformX(1));
  EXPECT_EQ(started.size(), 1u) << "the first slider move starts the game";
  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::Gameplay);
  ASSERT_TRUE(Land(3));
  EXPECT_EQ(score().Score(), 3);
  EXPECT_EQ(core::GamesManager::Score, 3);
  // Each hop moves the target 8 further: the opening hop and three landings make 4 * 8 = 32.
  EXPECT_FLOAT_EQ(ball().GetComponent<games::dodadur::PlayerMovement>()->endVal(), 32);
  EXPECT_EQ(started.size(), 1u) << "later slider moves only steer";
}

TEST_F(DodaDurTest, TheFirstHopIgnoresLandingsBeforeItAndSideHitsDoNotBounce) {
  OpenAndPlay();
  auto& movement = *ball().GetComponent<games::dodadur::PlayerMovement>();
  // Feeds the ball a made-up collision with one contact of the given normal and returns the hop
  // target, which grows by 8 if the contact counted as a landing.
  auto land = [&](Vec3 normal) {
    Collision3D c;
    c.contacts.push_back({ball().transform().position(), normal, 0});
    PhysicsCallbacks::CollisionEnter(ball(), c);
    return movement.endVal();
  };
  EXPECT_FLOAT_EQ(land({0, 1, 0}), 0) << "before the first hop";
  ball().FirstJump();
  EXPECT_FLOAT_EQ(movement.endVal(), 8);
  const struct {
    Vec3 normal;
    float endVal;
  } cases[] = {{{1, 0, 0}, 8}, {{-1, 0, 0}, 8}, {{0, 1, 0}, 16}, {{0.6f, 0.8f, 0}, 24}};
  // The cases build on one another: two side hits leave 8, a flat landing gives 16, and a tilted
  // but mainly upward normal gives 24.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(land(c.normal), c.endVal) << c.normal.x;
}

TEST_F(DodaDurTest, AGameEndsOnTheFloorWithTheSessionsResult) {
  OpenAndPlay();
  // Empty until the game ends, which keeps "not over yet" apart from "over without a revive".
  std::optional<bool> revive;
  games::dodadur::GameManager::OnEndGame.Add([&](bool r) { revive = r; });
  // Also the first slider move, so it starts the game as well as steering the ball past the
  // platform.
  MissNext();
  ASSERT_TRUE(RunUntil([&] { return revive.has_value(); }));
  EXPECT_FALSE(*revive) << "no revive below 3 points";
  EXPECT_FALSE(ball().gameObject().activeSelf());
  EXPECT_EQ(menus().GetCurrentMenu(), MenuType::GameOver);
  EXPECT_TRUE(core::InGameUi::instance->LoseUi->activeSelf());
  game().EndGame();  // a second touch of the floor
  EXPECT_EQ(menus().stack().size(), 1u);
}

TEST_F(DodaDurTest, ARevivePaysOnceAScene) {
  struct Case {
    int score;
    bool offered;
  };
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    OpenAndPlay();
    // Waits for the video in both cases, so that the score of 2 or 3 is what decides the offer.
    ASSERT_TRUE(RunUntil([] { return ads::AdsManager::instance->IsRewardedAdLoaded(); }));
    SteerTo(PlatformX(1));
    ASSERT_TRUE(Land(c.score));
    std::vector<bool> offers;
    games::dodadur::GameManager::OnEndGame.Add([&](bool r) { offers.push_back(r); });
    MissNext();
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }));
    EXPECT_EQ(offers[0], c.offered) << c.score;
    // The listener refers to this pass's `offers`, so it is removed before the `continue` below
    // can end the pass.
    games::dodadur::GameManager::OnEndGame.RemoveAll();
    if (!c.offered) continue;

    EXPECT_EQ(menus().GetCurrentMenu(), MenuType::Revive);
    CloseAd();  // the game over's interstitial
    FindObject("_continueButton")->GetComponent<Button>()->onClick.Invoke();
    CloseAd();
    EXPECT_FALSE(game().isGameOver());
    EXPECT_TRUE(ball().gameObject().activeSelf());
    EXPECT_EQ(menus().GetCurrentMenu(), MenuType::Gameplay);
    EXPECT_FALSE(core::InGameUi::instance->LoseUi->activeSelf()) << "the attempt plays on";
    // Platforms lie 8 apart, so after 3 landings the ball is put back at z = 24, on the last one
    // it scored on.
    EXPECT_FLOAT_EQ(ball().transform().position().z, 8.0f * float(c.score));
    EXPECT_FALSE(ball().triggerFirstMove()) << "waiting for the slider again";

    offers.clear();
    games::dodadur::GameManager::OnEndGame.Add([&](bool r) { offers.push_back(r); });
    Frames(5);
    SteerTo(20);  // off the track
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }));
    // The score still meets the limit of 3, so the refusal comes from the revive already spent.
    EXPECT_FALSE(offers[0]) << "one revive a scene";
    EXPECT_TRUE(core::InGameUi::instance->LoseUi->activeSelf()) << "the second end has its result";
    ASSERT_TRUE(RunUntil([] { return ads::AdsManager::instance->IsRewardedAdLoaded(); }));
    CloseAd();
    // A rewarded video can be shown for other purposes too; finishing this one must not be taken
    // for a revive.
    ads::AdsManager::instance->ShowRewardedAd(nullptr, "another offer");
    CloseAd();
    EXPECT_TRUE(game().isGameOver()) << "a video for another offer revives nothing";
  }
}

TEST_F(DodaDurTest, TheBestScoreIsSharedAndKeptHighest) {
  OpenAndPlay();
  struct Case {
    std::optional<int> stored;
    int score, best;
  };
  const Case cases[] = {{12, 10, 12}, {12, 14, 14}, {{}, 0, 0}};
  for (const Case& c : cases) {
    Prefs::DeleteKey("BestScore");
    if (c.stored) Prefs::SetInt("BestScore", *c.stored);
    auto& s = score();
    // AddScore takes a difference, so the steps are +10, +4 and -14 to reach scores of 10, 14 and
    // 0.
    s.AddScore(c.score - s.Score());
    EXPECT_EQ(s.GetBestScore(), c.best);
    // Reading with default -1 tells a missing key from a stored 0: in the last case nothing was
    // stored and the best is 0, so no key may be written.
    EXPECT_EQ(Prefs::GetInt("BestScore", -1), c.stored || c.best ? c.best : -1);
  }
}

}  // namespace
