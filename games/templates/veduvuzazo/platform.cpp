/*
 * Turns the ball's contact with a boundary into OnGameOver, telling the ball by its "Player" tag;
 * other objects may touch it without effect.
 */
#include "games/templates/veduvuzazo/platform.h"

#include "platform/object/game_object.h"
#include "platform/physics2d/collision2d.h"

namespace games::veduvuzazo {

void Platform::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Player")) OnGameOver.Invoke();
}

}  // namespace games::veduvuzazo
