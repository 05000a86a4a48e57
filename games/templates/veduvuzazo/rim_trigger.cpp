#include "games/templates/veduvuzazo/rim_trigger.h"

#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"

using namespace platform;

namespace games::veduvuzazo {

void RimTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (_isOver) return;
  GameObject& o = other.gameObject();
  if (o.CompareTag("Player") && transform().position().y > o.transform().position().y) {
    _isOver = true;  // up into the hoop from below
    OnGameOver.Invoke();
  }
  if (o.CompareTag("Wall")) {
    _isOver = true;
    OnGameOver.Invoke();
  }
}

void RimTrigger::OnTriggerExit2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  if (_isOver || !o.CompareTag("Player") || transform().position().y <= o.transform().position().y)
    return;
  // Out through the bottom: a goal; the area takes no more contacts.
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  OnGoal.Invoke();
}

}  // namespace games::veduvuzazo
