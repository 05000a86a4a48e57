// The stick game in its session: input, the stick's growth and turn, the strict landing test
// with its point scored first, the platforms' shift, and the backdrop.
#include "core/session/session_fixture.h"
#include "games/arcade/stick/background_scaling.h"
#include "games/arcade/stick/on_click.h"
#include "games/arcade/stick/player_controller.h"
#include "games/arcade/stick/rotator.h"
#include "games/arcade/stick/scene.h"
#include "games/arcade/stick/stand_spawner.h"
#include "games/arcade/stick/stick_controller.h"
#include "platform/input/input_system.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

using namespace platform;
using namespace games::stick;

namespace {

class StickGameTest : public test::SessionTest {
 protected:
  // The scene must be registered before Open can load it.
  StickGameTest() {
    RegisterStickScene(engine.scenes());
    Open();
  }
  // Opens the scene as the hub would and finds its parts.
  void Open() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(kStickScene);
    Frames(1);
    // LoadNow replaces the scene, so pointers from an earlier Open are stale; each Open looks the
    // parts up again.
    spawner = FindObjectOfType<StandSpawner>();
    stick = FindObjectOfType<StickController>();
    rotator = FindObjectOfType<Rotator>();
    player = FindObjectOfType<PlayerController>();
    input = FindObjectOfType<OnClick>();
  }
  void Play() {
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }
  // Runs one frame after the event, so the game has handled it when this returns.
  void Pointer(bool down) {
    const Vec2 at{float(Screen::width()) / 2, float(Screen::height()) / 3};
    engine.Get<InputSystem>().Inject(down ? InputEvent::PointerDown(at)
                                          : InputEvent::PointerUp(at));
    Frames(1);
  }
  // Puts the player at x = -2, a quarter unit from the hinge, with a stick reaching 1.25 (its
  // tip at -0.5), and the next platform one unit wide centred on `nextCentre`; all exact in
  // binary, so the landing test sees the edges exactly.
  void Stage(float nextCentre) {
    // The hinge is at -2 + 0.25 = -1.75, and a reach of 1.25 puts the tip at -0.5. A y scale of
    // 0.125 gives that reach, ten units for each unit of scale.
    Vec3 p = player->transform().position();
    player->transform().SetPosition({-2, p.y, p.z});
    player->goOffset = 0.25f;
    stick->transform().SetLocalScale({1, 0.125f, 1});
    Stand& next = *spawner->nextStand;
    // Collider width and x scale are both 1, so the platform's edges lie half a unit either side
    // of its centre.
    next.GetComponent<BoxCollider2D>()->SetSize({1, 4});
    next.transform().SetLocalScale({1, 4, 1});
    Vec3 n = next.transform().position();
    next.transform().SetPosition({nextCentre, n.y, n.z});
  }
  // Lays the stick down and lets the walk run to its landing test.
  void Walk() {
    // Covers the turn and the walk out at 60 frames a second, with 3 frames to spare. The way back
    // after a landing is not included; a test that needs it runs those frames itself.
    rotator->Rotate();
    Frames(int((Rotator::kTurnSeconds + PlayerController::kWalkSeconds) * 60) + 3);
  }

  // These point into the open scene and hold only until the next Open.
  StandSpawner* spawner = nullptr;
  StickController* stick = nullptr;
  Rotator* rotator = nullptr;
  PlayerController* player = nullptr;
  OnClick* input = nullptr;
};

TEST_F(StickGameTest, RegisteredFromTheMoreGamesRangeWithItsPlatforms) {
  EXPECT_GE(kStickScene, 10);
  ASSERT_TRUE(spawner && stick && rotator && player && input);
  EXPECT_EQ(core::GamesManager::instance->gameName, "StickGame");
  ASSERT_TRUE(spawner->currentStand && spawner->nextStand && spawner->pendingStand);
  const float w = ScreenWidth();
  // The platform's position is its centre, so it starts with its middle on the view's left edge.
  EXPECT_FLOAT_EQ(spawner->currentStand->transform().position().x, -w / 2);
  // The hinge is the starting platform's right edge, the player goOffset short of it.
  const Stand& start = *spawner->currentStand;
  EXPECT_FLOAT_EQ(rotator->transform().position().x,
                  start.transform().position().x + start.width() / 2);
  EXPECT_NEAR(player->transform().position().x, rotator->transform().position().x - 0.3f, 1e-5f);
  EXPECT_NEAR(player->goOffset, 0.3f, 1e-5f);
  EXPECT_GT(spawner->pendingStand->transform().position().x, w / 2) << "waits off screen";
}

// The tip at -0.5 must lie strictly between the edges. Centre 0 spans -0.5 to 0.5, so the tip only
// touches the left edge and the player falls; centre -0.25 spans -0.75 to 0.25 and the player
// lands.
TEST_F(StickGameTest, TheLandingTestIsStrictAndThePointComesFirst) {
  const struct {
    float nextCentre;
    bool lands;
    const char* where;
  } cases[] = {
      {0.0f, false, "tip on the left edge"},
      {-1.0f, false, "tip on the right edge"},
      {-0.25f, true, "tip inside"},
      {1.0f, false, "tip short of the platform"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.where);
    // Each case needs a fresh scene, since a fall ends the attempt, and the score of 1 expected
    // below must not include an earlier case's point.
    Open();
    Play();
    Stage(k.nextCentre);
    Walk();
    EXPECT_EQ(core::GamesManager::Score, 1) << "the walk scores before the test";
    EXPECT_EQ(player->fell(), !k.lands);
    // The lose screen follows the fall and the paced interstitial.
    EXPECT_EQ(RunUntil([] { return Active("LoseUi"); }, 3), !k.lands)
        << "a first walk that falls ends with 1 of 3";
  }
}

TEST_F(StickGameTest, ALandingShiftsThePlatformsAndPlayGoesOn) {
  Play();
  Stage(-0.25f);
  // Taken before the walk because a landing passes the roles on: next becomes current, pending
  // becomes next, and a new platform is made to wait.
  Stand* next = spawner->nextStand.get();
  Stand* pending = spawner->pendingStand.get();
  const Vec3 home = player->originalPos;
  Walk();
  // Walk stops just after the landing test; the player's return to its starting place takes this
  // much longer.
  Frames(int(PlayerController::kBackSeconds * 60) + 2);
  EXPECT_EQ(spawner->currentStand.get(), next);
  EXPECT_EQ(spawner->nextStand.get(), pending);
  ASSERT_TRUE(spawner->pendingStand);
  EXPECT_NEAR(next->transform().position().x + next->width() / 2, rotator->transform().position().x,
              1e-4f)
      << "its right edge meets the hinge";
  EXPECT_LT(pending->transform().position().x, ScreenWidth() / 2) << "slid into view";
  EXPECT_NEAR(player->transform().position().x, home.x, 1e-5f);
  // The stick is back to no length, ready to grow for the next platform.
  EXPECT_EQ(stick->transform().localScale().y, 0);
  EXPECT_FALSE(player->moving());
  EXPECT_TRUE(input->Ready());
}

TEST_F(StickGameTest, PressesCountOnlyInPlayAndWhileNothingMoves) {
  Pointer(true);
  EXPECT_FALSE(stick->isScaling) << "behind the start screen";
  // Ends the press that did not count, so the release after Play has no press of its own and must
  // not start the turn.
  Pointer(false);
  Play();
  Pointer(false);
  EXPECT_FALSE(rotator->isRotating) << "a release without a counted press";
  Pointer(true);
  ASSERT_TRUE(stick->isScaling);
  Frames(30);
  // The scale grows by 0.2 a second, so 30 frames give 0.1. The frame run inside Pointer adds
  // nothing: one frame's growth, about 0.0033, would exceed the tolerance.
  EXPECT_NEAR(stick->transform().localScale().y, 0.2f * 30 / 60, 1e-4f);
  // The stick is placed by its middle, so it must rise by half its reach to keep its foot on the
  // hinge.
  EXPECT_NEAR(stick->transform().localPosition().y, stick->reach() / 2, 1e-4f) << "grows up";
  Pointer(false);
  EXPECT_FALSE(stick->isScaling);
  EXPECT_TRUE(rotator->isRotating);
  const float reach = stick->reach();
  // Long enough for the turn to end and the walk to begin, which the ASSERT confirms before the
  // press is tried.
  Frames(30);
  ASSERT_TRUE(player->moving());
  Pointer(true);
  EXPECT_FALSE(stick->isScaling) << "a press during the walk would pull the stick away";
  EXPECT_EQ(stick->reach(), reach);
}

TEST_F(StickGameTest, APlatformWithoutAHingeStopsAtTheViewsLeftEdge) {
  Play();
  // With the hinge gone, MoveToStart has nothing to line the right edge up with, so the platform's
  // left edge goes to the view's left edge instead.
  Destroy(*FindObject("Rotator"));
  Frames(1);
  Stand& next = *spawner->nextStand;
  next.MoveToStart();
  Frames(40);
  EXPECT_NEAR(next.transform().position().x - next.width() / 2, -ScreenWidth() / 2, 1e-4f);
}

TEST_F(StickGameTest, NewPlatformsStandBetweenTheMarkersAndTheBackdropFillsTheView) {
  const float near = spawner->neareast->transform().position().x;
  const float far = spawner->farthest->transform().position().x;
  for (int i = 0; i < 50; ++i) {
    // The argument shifts the whole range: positions run from near + 3 to far + 3.
    Stand& s = spawner->SpawnStand(3);
    EXPECT_GE(s.transform().position().x, near + 3);
    EXPECT_LE(s.transform().position().x, far + 3);
    EXPECT_GE(s.transform().localScale().x, 0.2f - 1e-6f);
    EXPECT_LE(s.transform().localScale().x, 1.2f + 1e-6f);
    // Removed at once so that fifty platforms do not pile up in the scene.
    Destroy(s.gameObject());
  }
  const Camera& camera = *Camera::main();
  const Vec3 scale = FindObject("background")->transform().localScale();
  // orthographicSize is half the view's height, so twice that is the height, and the height times
  // the aspect is the width.
  EXPECT_FLOAT_EQ(scale.x, 2 * camera.orthographicSize * camera.aspect());
  EXPECT_FLOAT_EQ(scale.y, 2 * camera.orthographicSize);
}

}  // namespace
