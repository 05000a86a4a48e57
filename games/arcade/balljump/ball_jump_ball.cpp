#include "games/arcade/balljump/ball_jump_ball.h"

#include <cmath>

#include "core/session/games_manager.h"
#include "games/arcade/balljump/ball_jump_game.h"
#include "platform/physics2d/collision2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"
#include "platform/util/random.h"

namespace games::balljump {

using namespace platform;

namespace {

// -1, 0 or 1. A contact straight from above or below (normal x = 0) therefore never agrees with
// the sideways motion and is judged like a head-on touch.
float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

bool SameColor(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Chance that the wall just hit is recoloured after a bounce that does not rebuild a wall.
constexpr float kRecolorChance = 0.8f;

}  // namespace

void BallJump_Ball::AddForce() {
  rb->SetVelocity({xVelocity_, 0});
  rb->AddForce({0, kKickImpulse}, ForceMode2D::Impulse);
}

void BallJump_Ball::OnCollisionEnter2D(const Collision2D& collision) {
  const float normalX = collision.contacts.empty() ? 0 : collision.contacts[0].normal.x;
  // Moving towards what it touched: a wall it flew into, not one it is leaving.
  if (Sign(xVelocity_) != Sign(normalX) && !gameLosed_) {
    auto* touched = collision.gameObject->GetComponent<SpriteRenderer>();
    auto* own = GetComponent<SpriteRenderer>();
    if (touched && own && SameColor(touched->color, own->color)) {
      Bounce(collision, normalX);
    } else {
      Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
      if (MainScript) MainScript->Lose();
      gameLosed_ = true;
    }
  }
  if (collision.gameObject->CompareTag(kObstacleTag)) {
    if (MainScript) MainScript->Lose();
    gameLosed_ = true;
  }
}

void BallJump_Ball::Bounce(const Collision2D& collision, float normalX) {
  Engine::Current().Get<Haptics>().Play(HapticPattern::LightImpact);
  xVelocity_ = std::fabs(xVelocity_) * Sign(normalX);
  rb->SetVelocity({xVelocity_, rb->velocity().y});
  rb->AddForce({normalX * kBounceImpulse, 0}, ForceMode2D::Impulse);
  if (!core::GamesManager::instance || !MainScript) return;
  core::GamesManager::instance->AddScore(1);

  BallJumpGame& game = *MainScript;
  // Each rebuild changes the wall the ball now flies towards.
  switch (core::GamesManager::Score) {
    case 5:
      game.SetupWall(*game.LeftWall_4, true);
      break;
    case 6:
      game.SetupWall(*game.RightWall_4, false);
      break;
    case 11:
      game.SetupWall(*game.LeftWall_5, true);
      break;
    case 12:
      game.SetupWall(*game.RightWall_5, false);
      break;
    default:
      if (Random::value() < kRecolorChance && collision.gameObject->parent())
        game.StartCoroutine(game.UpdateWallColors(*collision.gameObject->parent(), true));
  }
  game.UpdateBallColor(xVelocity_ < 0);
}

}  // namespace games::balljump
