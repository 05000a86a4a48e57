// Gravity Space played in-process: its own scene inside a real session frame, taps injected as
// a player's, the spaceman carried onto stars and hazards by hand where a test needs it.
#include <gtest/gtest.h>

#include "core/session/session_fixture.h"
#include "games/arcade/gravityspace/gravity_space_course.h"
#include "games/arcade/gravityspace/gravity_space_spaceman.h"
#include "games/arcade/gravityspace/scene.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

using namespace platform;
using namespace games::gravityspace;

namespace {

class GravitySpaceTest : public test::SessionTest {
 protected:
  GravitySpaceTest() {
    Random::InitState(11);
    engine.Get<InputSystem>();
    RegisterGravitySpaceScene(engine.scenes());
  }
  void Tap() { TapAt(300); }

  static GravitySpace_Spaceman& man() { return *FindObjectOfType<GravitySpace_Spaceman>(); }
  static Rigidbody2D& body() { return *man().rb; }
  static float figureScale() { return man().Body->localScale().y; }
  static GravitySpace_Course& course() { return *FindObjectOfType<GravitySpace_Course>(); }
  static GameObject& gate(int i) { return *course().Gates[size_t(i)]; }
  // Puts the spaceman onto a part of the first gate (made visible) and runs a few steps.
  void CarryOnto(const char* part) {
    GameObject& o = *gate(0).FindChild(part);
    o.SetActive(true);
    Vec3 at = o.transform().position();
    body().SetGravityScale(0);
    body().SetVelocity({});
    body().SetPosition({at.x, at.y});
    Frames(4);
  }
};

TEST_F(GravitySpaceTest, ATapFlipsGravityAndTurnsTheFigureOverInATenthOfASecond) {
  OpenFromHub(kBuildIndex);
  const float gravity = body().gravityScale();
  ASSERT_GT(gravity, 0);
  TapAt(400);  // on the start screen: time stands still, the press is for its buttons
  EXPECT_FLOAT_EQ(body().gravityScale(), gravity);

  core::InGameUi::instance->PlayGameFunc();
  Frames(1);
  TapAt(0.85f * float(Screen::height()));  // in the session's strip
  EXPECT_FLOAT_EQ(body().gravityScale(), gravity);

  Tap();
  EXPECT_FLOAT_EQ(body().gravityScale(), -gravity);
  EXPECT_LT(figureScale(), 1) << "turning";
  EXPECT_GT(figureScale(), -1);
  Frames(6);
  EXPECT_FLOAT_EQ(figureScale(), -1);
  EXPECT_FALSE(man().FlipRoutine) << "the turn-over has ended";

  Tap();
  Frames(7);
  EXPECT_FLOAT_EQ(body().gravityScale(), gravity);
  EXPECT_FLOAT_EQ(figureScale(), 1);
}

TEST_F(GravitySpaceTest, TwoQuickTapsLeaveGravityAsItWasAndTheFigureUpright) {
  OpenFromHub(kBuildIndex, true);
  const float gravity = body().gravityScale();
  for (int gap : {0, 1, 2}) {  // frames between the release of one tap and the next press
    SCOPED_TRACE(gap);
    Tap();
    Frames(gap);
    Tap();
    Frames(8);
    EXPECT_FLOAT_EQ(body().gravityScale(), gravity);
    EXPECT_FLOAT_EQ(figureScale(), 1);
  }
}

TEST_F(GravitySpaceTest, TheSpacemanRunsToTheRightWithTheCameraAhead) {
  OpenFromHub(kBuildIndex, true);
  const float x = body().position().x;
  Frames(60);
  EXPECT_NEAR(body().position().x - x, 2, 0.05f);
  EXPECT_NEAR(man().CameraTr->position().x, body().position().x + 1.438f, 1e-4f);
  EXPECT_FLOAT_EQ(man().CameraTr->position().z, -10);
}

TEST_F(GravitySpaceTest, AStarScoresOnceAndVanishes) {
  OpenFromHub(kBuildIndex, true);
  CarryOnto("Star");
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_FALSE(gate(0).FindChild("Star")->activeSelf());
  Frames(10);
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_EQ(engine.Get<Haptics>().played(), std::vector{HapticPattern::LightImpact});
}

TEST_F(GravitySpaceTest, AHazardEndsTheRunOnTheScreenTheScoreDecides) {
  for (const char* hazard : {"FloorBlock", "CeilBlock", "Mine"})
    for (bool reached : {false, true}) {
      SCOPED_TRACE(std::string(hazard) + (reached ? ", needed score reached" : ", below it"));
      OpenFromHub(kBuildIndex, true);
      if (reached)
        core::GamesManager::instance->AddScore(core::GamesManager::instance->neededScore);
      engine.Get<Haptics>().ClearPlayed();
      CarryOnto(hazard);
      EXPECT_TRUE(course().crashed());
      EXPECT_FALSE(man().enabled());
      EXPECT_FALSE(man().Body->gameObject().activeSelf());
      const float x = body().position().x;
      Frames(30);
      EXPECT_FLOAT_EQ(body().position().x, x) << "he stays where he crashed";
      EXPECT_EQ(Active("WinUi"), reached);
      EXPECT_EQ(Active("LoseUi"), !reached);
      EXPECT_EQ(engine.Get<Haptics>().played(), std::vector{HapticPattern::Failure});
    }
}

TEST_F(GravitySpaceTest, GatesLeftBehindComeBackAheadWithAFreshStar) {
  OpenFromHub(kBuildIndex, true);
  // The first gates have one block and the star on the free side.
  for (int i = 0; i < GravitySpace_Course::kGentleGates; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(gate(i).FindChild("FloorBlock")->activeSelf(),
              gate(i).FindChild("CeilBlock")->activeSelf());
    EXPECT_FALSE(gate(i).FindChild("Mine")->activeSelf());
  }
  CarryOnto("Star");
  ASSERT_FALSE(gate(0).FindChild("Star")->activeSelf());
  float last = gate(int(course().Gates.size()) - 1).transform().position().x;
  // Move the camera past the first gate by more than the recycling distance.
  Transform& camera = *man().CameraTr;
  camera.SetPosition(
      {gate(0).transform().position().x + GravitySpace_Course::kBehindCamera + 0.1f, 0, -10});
  man().SetEnabled(false);  // keep the camera where the test put it
  Frames(1);
  EXPECT_FLOAT_EQ(gate(0).transform().position().x, last + GravitySpace_Course::kGateSpacing);
  EXPECT_TRUE(gate(0).FindChild("Star")->activeSelf());
  EXPECT_EQ(course().gatesPlaced(), int(course().Gates.size()) + 1);
}

}  // namespace
