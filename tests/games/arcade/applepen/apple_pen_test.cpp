// Apple Pen played in-process: its own scene inside a real session frame, taps injected as a
// player's, frames stepped by hand. Fruits are pinned over the throw point where a test needs a
// sure hit.
#include <gtest/gtest.h>

#include "core/session/session_fixture.h"
#include "games/arcade/applepen/apple_pen_art.h"
#include "games/arcade/applepen/apple_pen_fruit.h"
#include "games/arcade/applepen/apple_pen_generate_enemies.h"
#include "games/arcade/applepen/apple_pen_player.h"
#include "games/arcade/applepen/scene.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::applepen;

namespace {

class ApplePenTest : public test::SessionTest {
 protected:
  // The fixed seed makes the random draws repeat from run to run. The scene is registered here
  // because both open helpers load it by its build index.
  ApplePenTest() {
    Random::InitState(3);
    engine.Get<platform::InputSystem>();
    RegisterApplePenScene(engine.scenes());
  }

  // Leaves the start screen up with time stopped; OpenAndPlay() also taps play and runs a frame.
  void Open() { OpenFromHub(kBuildIndex); }
  void OpenAndPlay() { OpenFromHub(kBuildIndex, true); }
  // Hides the base fixture's Tap(path) inside this class, so a tap here takes a height in pixels,
  // not an object's path.
  void Tap(float height) { TapAt(height); }
  // The height must stay below 0.8 of the screen, where taps stop throwing. The call runs two
  // frames, one for the press and one for the release.
  void Throw() { Tap(300); }

  static std::vector<ApplePen_Fruit*> Fruits() { return FindObjectsOfType<ApplePen_Fruit>(); }
  // Returns null between a hit and the arrival of the next fruit, so a test must wait for a live
  // fruit before it uses the result.
  static ApplePen_Fruit* LiveFruit() {
    for (ApplePen_Fruit* f : Fruits())
      if (f->alive) return f;
    return nullptr;
  }
  // Pens stuck in a fruit count too: after two hits the test with two pens in flight still expects
  // 2.
  static int Pens() { return int(FindAllWithTag(ApplePen_Fruit::kPenTag).size()); }
  // Holds the live fruit still over the throw point at height `y`.
  static ApplePen_Fruit& PinFruit(float y) {
    ApplePen_Fruit& fruit = *LiveFruit();
    // With both ends of the sweep at 0 the fruit has nowhere to move sideways and stays above the
    // throw point.
    fruit.leftPosition = fruit.rightPosition = 0;
    fruit.transform().SetPosition({0, y, 0});
    return fruit;
  }
  bool RunUntilScore(int score) {
    // Gives up after 2 s and returns false, so a missed throw fails the test instead of hanging
    // it.
    return RunUntil([score] { return core::GamesManager::Score >= score; }, 2);
  }
  const std::vector<HapticPattern>& haptics() { return engine.Get<Haptics>().played(); }
};

TEST_F(ApplePenTest, TapsThrowOnlyBelowTheStripAndOnceTheSessionHasStarted) {
  Open();
  Throw();
  EXPECT_EQ(Pens(), 0) << "before the play tap";
  core::InGameUi::instance->PlayGameFunc();
  Frames(1);
  const float h = float(Screen::height());
  const struct {
    float share;
    int pens;
  } taps[] = {{0.1f, 1}, {0.79f, 1}, {0.8f, 0}, {0.95f, 0}};
  // The limit itself belongs to the strip: 0.79 of the height throws, 0.8 does not.
  for (const auto& tap : taps) {
    // Pens from earlier taps may still be flying, so only the difference is compared.
    int before = Pens();
    Tap(tap.share * h);
    EXPECT_EQ(Pens() - before, tap.pens) << "tap at " << tap.share << " of the height";
  }
}

TEST_F(ApplePenTest, AThrownPenFliesStraightUpAndVanishesAfterOneAndAHalfSeconds) {
  OpenAndPlay();
  LiveFruit()->transform().SetPosition({-2.8f, 2, 0});  // out of the way
  LiveFruit()->leftPosition = LiveFruit()->rightPosition = -2.8f;
  // No border in the way either: this pen leaves the field and simply disappears.
  FindObject("Border")->SetActive(false);
  Throw();
  GameObject* pen = FindWithTag(ApplePen_Fruit::kPenTag);
  ASSERT_NE(pen, nullptr);
  auto& body = *pen->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(body.velocity().x, 0);
  EXPECT_NEAR(body.velocity().y, 900.0f / 60, 1e-3f);  // strength times the frame time
  // Throw() has already run two frames, so this check comes at most 82 frames (1.37 s) after the
  // throw. The next twelve frames carry it past 90, which is 1.5 s.
  Frames(80);
  EXPECT_EQ(Pens(), 1);
  Frames(12);
  EXPECT_EQ(Pens(), 0);
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(ApplePenTest, APiercedFruitScoresShrinksFallsWithThePenAndANewFruitFollows) {
  OpenAndPlay();
  ApplePen_Fruit& fruit = PinFruit(1);
  Throw();
  ASSERT_TRUE(RunUntilScore(1));
  EXPECT_FALSE(fruit.alive);
  EXPECT_EQ(TextOf("TopUiPoints"), "1");
  EXPECT_EQ(haptics(), std::vector{HapticPattern::LightImpact});
  EXPECT_FLOAT_EQ(ApplePen_GenerateEnemies::instance->speed, 0.9f);
  EXPECT_EQ(fruit.transform().localScale(), (Vec3{0.38f, 0.38f, 1}));
  const std::string& name = fruit.gameObject().name();
  // Which fruit appears is left to chance, so the expected dead sprite is chosen by the object's
  // name.
  ASSERT_TRUE(name == "Apple(Clone)" || name == "Pinapple(Clone)") << name;
  EXPECT_EQ(
      fruit.GetComponent<SpriteRenderer>()->sprite,
      games::applepen::sprites::Resource(name == "Apple(Clone)" ? "dead_apple" : "pinaaple_dead"));
  EXPECT_FALSE(fruit.GetComponent<PolygonCollider2D>()->enabled());
  EXPECT_EQ(fruit.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);

  Frames(1);
  // The pen now hangs on the fruit without a body and with its collider off, so it falls along
  // with the fruit and cannot hit another one.
  ASSERT_EQ(fruit.gameObject().childCount(), 1u);
  GameObject& pen = fruit.gameObject().Child(0);
  EXPECT_EQ(pen.GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_FALSE(pen.GetComponent<BoxCollider2D>()->enabled());
  ASSERT_NE(LiveFruit(), nullptr) << "the next fruit";

  // It falls away spinning at 450 degrees a second.
  float y = fruit.transform().position().y;
  float angle = fruit.GetComponent<Rigidbody2D>()->rotation();
  Frames(6);  // 5 physics steps
  EXPECT_LT(fruit.transform().position().y, y);
  // Five steps of 0.02 s make 0.1 s, and 450 degrees a second over 0.1 s is 45 degrees.
  EXPECT_NEAR(fruit.GetComponent<Rigidbody2D>()->rotation() - angle, 45, 0.5f);
}

TEST_F(ApplePenTest, TwoPensInFlightBothScoreTheSecondOnTheNextFruit) {
  OpenAndPlay();
  PinFruit(0.4f);
  Throw();
  // With the two frames inside Throw(), the second press comes five frames after the first.
  Frames(3);
  Throw();
  ASSERT_TRUE(RunUntilScore(1));
  ASSERT_TRUE(RunUntil([] { return LiveFruit() != nullptr; }, 0.1f));
  // Pinned higher than the first fruit, at 2.2 instead of 0.4, so that it lies ahead of the second
  // pen, which is already on its way up.
  PinFruit(2.2f);
  ASSERT_TRUE(RunUntilScore(2));
  EXPECT_EQ(Pens(), 2);
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(ApplePenTest, TwoPensReachingAFruitInTheSameStepScoreOnce) {
  OpenAndPlay();
  PinFruit(1);
  // Called directly, because two taps would put frames between the throws and the pens would not
  // arrive together.
  ApplePen_Player::instance->Throw();
  ApplePen_Player::instance->Throw();
  ASSERT_TRUE(RunUntilScore(1));
  // Gives a second point or a second new fruit time to show up before the counts are checked.
  Frames(5);
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_FLOAT_EQ(ApplePen_GenerateEnemies::instance->speed, 0.9f);
  int alive = 0;
  for (ApplePen_Fruit* f : Fruits()) alive += f->alive;
  EXPECT_EQ(alive, 1) << "one new fruit";
}

TEST_F(ApplePenTest, AfterThreeHitsASweepFromEndToEndTakesOneSecond) {
  OpenAndPlay();
  for (int hit = 1; hit <= 3; ++hit) {
    PinFruit(1);
    Throw();
    ASSERT_TRUE(RunUntilScore(hit));
    ASSERT_TRUE(RunUntil([] { return LiveFruit() != nullptr; }, 0.1f));
  }
  EXPECT_NEAR(ApplePen_GenerateEnemies::instance->speed, 1.0f, 1e-6f);
  // Count the physics steps of one sweep of the new fruit, from its left end to its right.
  ApplePen_Fruit& fruit = *LiveFruit();
  // Waits for the left end first, so that the count covers a whole sweep and not the rest of one.
  ASSERT_TRUE(RunUntil([&] { return fruit.transform().position().x <= fruit.leftPosition; }, 3));
  int frames = 0;
  // The limit of 200 frames ends the loop even if the fruit never reaches its right end.
  while (fruit.transform().position().x < fruit.rightPosition && frames < 200) {
    Frames(1);
    ++frames;
  }
  // The tolerance of 0.04 s is a little more than two frames.
  EXPECT_NEAR(float(frames) / 60, 1.0f, 0.04f);
}

TEST_F(ApplePenTest, APenAtTheBorderEndsTheAttemptOnTheScreenTheScoreDecides) {
  for (bool reached : {false, true}) {
    SCOPED_TRACE(reached ? "needed score reached" : "below the needed score");
    OpenAndPlay();
    // Adds exactly the needed score, so reaching it is enough for the win screen.
    if (reached) core::GamesManager::instance->AddScore(core::GamesManager::instance->neededScore);
    LiveFruit()->transform().SetPosition({-2.8f, 2, 0});
    LiveFruit()->leftPosition = LiveFruit()->rightPosition = -2.8f;
    // The haptics list outlives the scene; without this the second round would still hold the
    // first round's Failure.
    engine.Get<Haptics>().ClearPlayed();
    Throw();
    ASSERT_TRUE(RunUntil([] { return Active("WinUi") || Active("LoseUi"); }, 2));
    EXPECT_EQ(Active("WinUi"), reached);
    // The same pattern is expected on both screens: hitting the border counts as a failure even
    // when the attempt is won.
    EXPECT_EQ(haptics(), std::vector{HapticPattern::Failure});
  }
}

}  // namespace
