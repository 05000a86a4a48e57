/*
 * Reports the ball's touch on the hoop's edges and can switch those edges off; nothing here
 * switches them on again, as a scored hoop is soon destroyed.
 */
#include "games/templates/veduvuzazo/rim_collision.h"

#include "platform/object/game_object.h"
#include "platform/physics2d/collision2d.h"

namespace games::veduvuzazo {

void RimCollision::DisableCollision() {
  for (const auto& collider : _colliderList)
    if (collider) collider->SetEnabled(false);
}

void RimCollision::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Player"))
    OnPlayerColliding.Invoke();
}

}  // namespace games::veduvuzazo
