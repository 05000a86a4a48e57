/*
 * Turns the hinge, and the stick hanging on it as a child, by tweens. Rotate lays the stick flat
 * and then starts the walk; Fall swings it on downwards.
 */
#include "games/arcade/stick/rotator.h"

#include "games/arcade/stick/player_controller.h"
#include "games/arcade/stick/stand_spawner.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::stick {

void Rotator::Reset() {
  Vec3 p = transform().position();
  // A width of 1.4 in a view 6 wide gives x = 0.7 - 3 = -2.3.
  transform().SetPosition({standWidth / 2 - ScreenWidth() / 2, p.y, p.z});
}

void Rotator::Rotate() {
  isRotating = true;
  Ref<Rotator> self(*this);
  Engine::Current()
      .Get<TweenRunner>()
      .RotateTo(transform(), {0, 0, -90}, kTurnSeconds)
      .OnComplete([self] {
        if (!self) return;
        // Go marks the player as moving before isRotating is cleared, so OnClick::Ready stays
        // false from the turn into the walk.
        if (self->player) self->player->Go();
        self->isRotating = false;
      });
}

void Rotator::Fall() {
  isRotating = true;
  Ref<Rotator> self(*this);
  Engine::Current()
      .Get<TweenRunner>()
      .RotateTo(transform(), {0, 0, -180}, kTurnSeconds)
      .OnComplete([self] {
        if (self) self->isRotating = false;
      });
}

}  // namespace games::stick
