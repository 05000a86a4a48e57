#pragma once
// The Ball Jump scene inside the session test setting (hub at index 1, MainManager, local ads),
// with a fixed random seed, and helpers to press the screen and to throw the ball at a wall.
#include "core/session/session_fixture.h"
#include "games/arcade/balljump/ball_jump_ball.h"
#include "games/arcade/balljump/ball_jump_game.h"
#include "games/arcade/balljump/scene.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/find.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

namespace test {

class BallJumpTest : public SessionTest {
 protected:
  BallJumpTest() {
    engine.scenes().Register(games::balljump::kBallJumpScene, "Ball Jump",
                             games::balljump::BuildBallJumpScene);
    platform::Random::InitState(7);
  }

  // Opens the scene from the hub (start screen showing).
  void Open() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::balljump::kBallJumpScene);
    Frames(1);
  }
  // Opens the scene and taps play; the ball still floats.
  void OpenAndPlay() {
    Open();
    core::InGameUi::instance->PlayGameFunc();
    Frames(1);
  }

  games::balljump::BallJumpGame& game() {
    return *platform::FindObjectOfType<games::balljump::BallJumpGame>();
  }
  games::balljump::BallJump_Ball& ball() {
    return *platform::FindObjectOfType<games::balljump::BallJump_Ball>();
  }
  platform::Rigidbody2D& body() { return *ball().rb; }
  platform::SpriteRenderer& ballSprite() {
    return *ball().GetComponent<platform::SpriteRenderer>();
  }
  const std::vector<platform::HapticPattern>& haptics() {
    return engine.Get<platform::Haptics>().played();
  }

  // A press and release at `heightShare` of the screen height, one frame each.
  void Press(float heightShare) {
    platform::Vec2 at{270, heightShare * float(platform::Screen::height())};
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerDown(at));
    Frames(1);
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::PointerUp(at));
    Frames(1);
  }

  static platform::SpriteRenderer& Segment(platform::GameObject& wall, int i) {
    return *wall.Child(size_t(i)).GetComponent<platform::SpriteRenderer>();
  }
  static std::vector<platform::Color> ColorsOf(platform::GameObject& wall) {
    std::vector<platform::Color> out;
    for (size_t i = 0; i < wall.childCount(); ++i) out.push_back(Segment(wall, int(i)).color);
    return out;
  }
  // Centre height of segment `i` of `wall` (the top one only up to the field's top).
  float SegmentMiddle(platform::GameObject& wall, int i) {
    float h = game().upperLeft().y - game().lowerRight().y;
    float n = float(wall.childCount());
    return game().lowerRight().y + h / n * (float(i) + 0.5f);
  }

  // Throws the floating ball sideways at segment `i` of the right or left wall, painted
  // `color`, and runs frames until something ends the flight (at most one second).
  void ThrowAt(bool right, int i, platform::Color color) {
    platform::GameObject& wall = right ? *game().curRightWall() : *game().curLeftWall();
    float wallX = right ? -game().upperLeft().x : game().upperLeft().x;
    ballSprite().color = color;
    body().SetPosition({wallX + (right ? -1.0f : 1.0f), SegmentMiddle(wall, i)});
    body().SetVelocity({right ? 4.0f : -4.0f, 0});
    int score = core::GamesManager::Score;
    for (int f = 0; f < 60 && core::GamesManager::Score == score && !ball().gameLosed(); ++f)
      Frames(1);
    Frames(1);
  }
  // Throws the ball at a segment of its own colour.
  void BounceOff(bool right, int i = 1) {
    platform::GameObject& wall = right ? *game().curRightWall() : *game().curLeftWall();
    ThrowAt(right, i, Segment(wall, i).color);
  }
};

}  // namespace test
