/*
 * Measures a platform and slides it for StandSpawner. The three moves share one duration, so the
 * platforms shift together, and a platform that leaves the view destroys itself when its tween
 * ends.
 */
#include "games/arcade/stick/stand.h"

#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::stick {
namespace {
TweenRunner& Tweens() { return Engine::Current().Get<TweenRunner>(); }
}  // namespace

float Stand::width() const {
  const auto* box = GetComponent<BoxCollider2D>();
  return (box ? box->size().x : 0) * transform().localScale().x;
}

void Stand::Reset() {
  Vec3 p = transform().position();
  transform().SetPosition({width() / 2 - screenWidth, p.y, p.z});
}

void Stand::MoveToStart() {
  GameObject* hinge = FindObject("Rotator");
  // With the hinge at -2.3 and a width of 1, the centre goes to -2.8, which puts the right edge at
  // the hinge whatever the platform's width.
  const float x =
      hinge ? hinge->transform().position().x - width() / 2 : width() / 2 - screenWidth / 2;
  Tweens().MoveTo(transform(), Axis::X, x, kMoveSeconds);
}

void Stand::MoveToDestroy() {
  Ref<GameObject> self(gameObject());
  Tweens().MoveTo(transform(), Axis::X, -screenWidth, kMoveSeconds).OnComplete([self] {
    if (self) Destroy(*self);
  });
}

void Stand::MoveDistance(float /*distance*/) {
  Ref<Stand> self(*this);
  // The waiting platform was spawned one view width too far right, so this brings it between the
  // markers: with w = 6, from x = 7.5 to 1.5.
  const float x = transform().position().x - screenWidth;
  Tweens().MoveTo(transform(), Axis::X, x, kMoveSeconds).OnComplete([self] {
    if (self && self->transform().position().x < -self->screenWidth) Destroy(self->gameObject());
  });
}

}  // namespace games::stick
