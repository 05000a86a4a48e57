// The knife game played in-process: its scene with chosen wheels inside a real session frame,
// presses injected as a player's taps, frames stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/session/session_fixture.h"
#include "games/arcade/dadivuzer/dadivu_zer.h"
#include "games/arcade/dadivuzer/dadivu_zer_knife.h"
#include "games/arcade/dadivuzer/scene.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/screen.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

using games::dadivuzer::WheelLayout;
constexpr int kScene = games::dadivuzer::kBuildIndex;
// One full turn of the wheel: 2.4 s, 144 frames of 1/60 s, 120 physics steps.
constexpr int kTurnFrames = 144;

WheelLayout Plain(int ammo) { return {ammo, {}, Color::White(), Color::Black(), {}, {}}; }

class DadivuZerTest : public test::SessionTest {
 protected:
  DadivuZerTest() {
    Random::InitState(7);
    engine.Get<InputSystem>();
    engine.scenes().Register(kScene, "Dadivu Zer", [this](Scene& s) {
      games::dadivuzer::BuildDadivuZerScene(s, wheels);
    });
  }

  // Opens the game from the hub (the start screen, time stopped).
  void Open() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(kScene);
    Frames(1);
  }
  void OpenAndPlay() {
    Open();
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // A tap at `height` pixels from the bottom of the screen.
  void Tap(float height) {
    engine.Get<InputSystem>().Inject(InputEvent::PointerDown({270, height}));
    Frames(1);
    engine.Get<InputSystem>().Inject(InputEvent::PointerUp({270, height}));
    Frames(1);
  }
  void Throw() { Tap(300); }
  static games::dadivuzer::DadivuZer& game() { return *games::dadivuzer::DadivuZer::instance; }
  // Lets the slide of the next knife end.
  void WaitReady() {
    ASSERT_TRUE(RunUntil([] { return game().canShoot(); }, 1));
  }
  int Played(HapticPattern p) {
    auto& all = engine.Get<Haptics>().played();
    return int(std::count(all.begin(), all.end(), p));
  }

  std::vector<WheelLayout> wheels{Plain(5)};
};

TEST_F(DadivuZerTest, IconsHiddenAndGreyedFromTheFirstVisibleOne) {
  struct Case {
    int ammo, hidden;
  };
  for (Case c : {Case{10, 0}, Case{3, 7}, Case{5, 5}}) {
    SCOPED_TRACE(c.ammo);
    wheels = {Plain(c.ammo)};
    OpenAndPlay();
    auto& icons = game().KnivesAmmoSprites;
    ASSERT_EQ(icons.size(), 10u);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(icons[size_t(i)]->gameObject().activeSelf(), i >= c.hidden) << i;
    Throw();
    EXPECT_EQ(icons[size_t(c.hidden)]->color(), games::dadivuzer::DadivuZer::kUsedIconColor);
    if (c.hidden + 1 < 10) {
      EXPECT_EQ(icons[size_t(c.hidden + 1)]->color(), Color::White());
    }
  }
}

TEST_F(DadivuZerTest, PressesThatNeverThrow) {
  Open();
  Throw();  // before the session has started
  EXPECT_EQ(game().knivesShooted(), 0);
  core::InGameUi::instance->PlayGameFunc();
  Frames(1);
  float line = 0.8f * float(Screen::height());
  Tap(line);  // the top fifth, its edge included
  Tap(line + 100);
  EXPECT_EQ(game().knivesShooted(), 0);
  Tap(line - 1);
  EXPECT_EQ(game().knivesShooted(), 1);
  EXPECT_FALSE(game().canShoot());
  Throw();  // during the slide of the next knife
  EXPECT_EQ(game().knivesShooted(), 1);
  WaitReady();
  core::InGameUi::instance->ShowContinueUi();
  Throw();  // on the pause screen: the press that reaches its Continue button
  EXPECT_EQ(game().knivesShooted(), 1);
}

TEST_F(DadivuZerTest, ANewKnifeSlidesInForAFifthOfASecondAndRestsAtItsPlace) {
  OpenAndPlay();
  Throw();
  Rigidbody2D* next = game().KnifeRb.get();
  ASSERT_NE(next, nullptr);
  EXPECT_LT(next->transform().position().y, -4.5f);
  int frames = 0;
  while (!game().canShoot() && frames < 60) Frames(1), ++frames;
  EXPECT_GE(frames, 11);
  EXPECT_LE(frames, 13);
  EXPECT_FLOAT_EQ(next->transform().position().y, games::dadivuzer::DadivuZer::kReadyHeight);
}

TEST_F(DadivuZerTest, EachScorePopUpFliesDownAndAsideFromWhereItAppears) {
  // Its impulse (r, s) with r in [-0.51, 0.51] and s in [-2, -0.8] moves it at that speed.
  OpenAndPlay();
  Throw();
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 10; }, 1));
  GameObject* popUp = FindObject("AddScoreText");
  ASSERT_NE(popUp, nullptr);
  Vec3 start = popUp->transform().position();
  EXPECT_NEAR(start.y, -0.94f, 1e-4f);
  Frames(18);  // 0.3 s
  Vec3 moved = popUp->transform().position() - start;
  EXPECT_LE(moved.y, -0.8f * 0.28f);
  EXPECT_GE(moved.y, -2 * 0.32f);
  EXPECT_NEAR(moved.x, start.x * 0.3f, 0.02f);  // aside by its own spawn offset r
}

TEST_F(DadivuZerTest, AThrowNeverSticksOverlappingAStuckKnife) {
  // Two knife boxes (0.22 wide, reaching 0.8 to 2.6 from the wheel's centre) overlap when they
  // are at most 2 atan(0.11 / 0.8) = 15.66 degrees apart. Throws over one full turn of the
  // wheel land at every angle from the knife it carries.
  const float overlapDegrees = 2 * std::atan(0.11f / 0.8f) * mathf::Rad2Deg;
  wheels = {{2, {}, Color::White(), Color::Black(), {0}, {}}};
  int stuck = 0, failed = 0;
  for (int delay = 0; delay < kTurnFrames; ++delay) {
    SCOPED_TRACE("thrown after " + std::to_string(delay) + " frames");
    OpenAndPlay();
    Frames(delay);
    Throw();
    ASSERT_TRUE(RunUntil(
        [] { return core::GamesManager::Score > 0 || games::dadivuzer::DadivuZer::GameLosed; }, 1));
    if (games::dadivuzer::DadivuZer::GameLosed) {
      ++failed;
      continue;
    }
    ++stuck;
    Vec3 centre = game().CurCircle->transform().position();
    auto angle = [&](const char* path) {
      Vec3 d = FindObject(path)->transform().position() - centre;
      return std::atan2(d.y, d.x) * mathf::Rad2Deg;
    };
    float apart = std::fabs(std::remainder(angle("Knife") - angle("StuckKnife0"), 360.0f));
    EXPECT_GT(apart, overlapDegrees);
  }
  EXPECT_GT(stuck, 0);
  EXPECT_GT(failed, 0);
}

TEST_F(DadivuZerTest, AStuckKnifeScoresTurnsWithTheWheelAndMeetsLaterKnives) {
  OpenAndPlay();
  Throw();
  Rigidbody2D* thrown = nullptr;
  ASSERT_TRUE(RunUntil([&] { return core::GamesManager::Score == 10; }, 1));
  auto knives = game().CurCircle->GetComponentsInChildren<games::dadivuzer::DadivuZer_Knife>();
  ASSERT_EQ(knives.size(), 1u);
  thrown = knives[0]->RB.get();
  EXPECT_TRUE(knives[0]->stuck());
  EXPECT_EQ(thrown->velocity(), Vec2(0, 0));
  EXPECT_TRUE(knives[0]->GetComponent<BoxCollider2D>()->isTrigger());
  // Placed at (0, -0.3) under the wheel resting at 1.4; the wheel's bounce carries it since.
  Vec3 fromCentre = thrown->transform().position() - game().CurCircle->transform().position();
  EXPECT_NEAR(fromCentre.x, 0, 0.03f);
  EXPECT_NEAR(fromCentre.Length(), 1.7f, 1e-4f);
  EXPECT_EQ(Played(HapticPattern::LightImpact), 1);
  EXPECT_TRUE(Active("AddScoreText"));
  Frames(60);
  EXPECT_FALSE(Active("AddScoreText"));      // gone after 0.6 s
  EXPECT_EQ(core::GamesManager::Score, 10);  // the knife's overlap with the wheel counts once
  EXPECT_LT(thrown->transform().position().x, -0.5f);  // turned clockwise, the bottom goes left
}

TEST_F(DadivuZerTest, AKnifeMeetingAStuckKnifeFailsOnceAndEndsOnTheLoseScreen) {
  OpenAndPlay();
  Throw();
  Frames(kTurnFrames - 2);  // the first knife is back where the next one will meet it
  Throw();
  ASSERT_TRUE(RunUntil([] { return games::dadivuzer::DadivuZer::GameLosed; }, 1));
  EXPECT_EQ(Played(HapticPattern::Failure), 1);
  EXPECT_EQ(core::GamesManager::Score, 10);
  auto knives = game().CurCircle->GetComponentsInChildren<games::dadivuzer::DadivuZer_Knife>();
  EXPECT_EQ(knives.size(), 1u);  // the stuck one stays; the thrown one dropped away
  EXPECT_EQ(game().KnifeRb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FALSE(Active("LoseUi"));  // not before the wheel's bounce
  ASSERT_TRUE(RunUntil([] { return Active("LoseUi"); }, 0.5f));
  EXPECT_EQ(Played(HapticPattern::Failure), 1);
  ASSERT_TRUE(game().canShoot());
  // Only a press: a whole tap would click the lose screen's buttons.
  engine.Get<InputSystem>().Inject(InputEvent::PointerDown({270, 300}));
  Frames(1);
  EXPECT_EQ(game().knivesShooted(), 2);  // nothing is thrown after a failure
}

TEST_F(DadivuZerTest, AFailureShowsTheScreenTheScoreDecides) {
  struct Case {
    int scoreBefore;
    const char* screen;
  };
  // Mission 1 needs 50 points; the stuck knife adds 10.
  for (Case c : {Case{30, "LoseUi"}, Case{40, "WinUi"}, Case{70, "WinUi"}}) {
    SCOPED_TRACE(c.scoreBefore);
    OpenAndPlay();
    core::GamesManager::instance->AddScore(c.scoreBefore);
    Throw();
    Frames(kTurnFrames - 2);
    Throw();
    ASSERT_TRUE(RunUntil([&] { return Active("WinUi") || Active("LoseUi"); }, 1));
    EXPECT_TRUE(Active(c.screen));
    Frames(120);
  }
}

TEST_F(DadivuZerTest, TheLastKnifeBurstsTheWheelAfterItsBounceAndTheNextLevelKeepsTheScore) {
  wheels = {Plain(2), Plain(3)};
  OpenAndPlay();
  Throw();
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 10; }, 1));
  Frames(10);  // the first knife's bounce ends while a knife is left
  EXPECT_EQ(game().CurCircle->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  WaitReady();
  Throw();
  EXPECT_EQ(game().knivesShooted(), 2);
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 20; }, 1));
  Ref<GameObject> circle = game().CurCircle;
  Throw();  // out of knives
  EXPECT_EQ(game().knivesShooted(), 2);
  Frames(8);  // bounce (2/15 s) and the first 0.1 s wait
  EXPECT_EQ(circle->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  Frames(8);
  EXPECT_EQ(circle->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  auto knives = circle->GetComponentsInChildren<games::dadivuzer::DadivuZer_Knife>();
  EXPECT_TRUE(knives.empty());  // burst off the wheel
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::CurLevel == 1; }, 1.5f));
  Frames(2);
  EXPECT_TRUE(core::GamesManager::GameStarted);
  EXPECT_FALSE(Active("StartUi"));
  EXPECT_EQ(core::GamesManager::Score, 20);
  EXPECT_EQ(game().KnivesAmmo, 3);
  EXPECT_EQ(TextOf("TopUiPoints"), "20");
}

TEST_F(DadivuZerTest, AFailureBeforeTheLastBounceEndsStopsTheBurst) {
  wheels = {Plain(1)};
  OpenAndPlay();
  Throw();
  ASSERT_TRUE(RunUntil([] { return core::GamesManager::Score == 10; }, 1));
  game().StartCoroutine(game().Lose());  // a failure while the last knife's bounce runs
  Frames(120);
  EXPECT_EQ(core::GamesManager::CurLevel, 0);
  EXPECT_EQ(game().CurCircle->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_TRUE(Active("LoseUi"));
}

TEST_F(DadivuZerTest, LevelsRepeatOnceTheTemplatesAreUsedUp) {
  wheels = {Plain(4), Plain(5), Plain(6), Plain(7), Plain(8)};
  struct Case {
    int level;
    const char* circle;
    int ammo;
  };
  for (Case c : {Case{0, "Circle1", 4}, Case{2, "Circle3", 6}, Case{7, "Circle3", 6},
                 Case{9, "Circle5", 8}}) {
    SCOPED_TRACE(c.level);
    // A continuing reload at that level.
    core::GamesManager::CurLevel = c.level;
    core::MainManager::PrevScene = kScene;
    engine.scenes().LoadNow(kScene);
    Frames(1);
    EXPECT_EQ(game().CurCircle->name(), c.circle);
    EXPECT_EQ(game().KnivesAmmo, c.ammo);
  }
  // A fresh start plays the first wheel whatever level the last attempt left.
  core::GamesManager::CurLevel = 3;
  Open();
  EXPECT_EQ(game().CurCircle->name(), "Circle1");
}

TEST_F(DadivuZerTest, TheGameWheelsRiseInDifficultyWithinTheIconRow) {
  const auto& all = games::dadivuzer::Wheels();
  ASSERT_GE(all.size(), 8u);
  int obstacles = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(all[i].ammoCount, 4);
    EXPECT_LE(all[i].ammoCount, 10);
    if (i > 0) {
      EXPECT_GE(all[i].ammoCount, all[i - 1].ammoCount - 1);
    }
    obstacles += int(all[i].knifeAngles.size() + all[i].studAngles.size());
  }
  EXPECT_TRUE(all.front().knifeAngles.empty() && all.front().studAngles.empty());
  EXPECT_GT(obstacles, 10);
}

}  // namespace
