/*
 * Retires a passed ring: its colliders go off at once, so it cannot count again while the closing
 * animation runs before Destroy.
 */
#include "games/arcade/ballfall/ring.h"

#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"

using namespace platform;

namespace games::ballfall {

void ring::CloceCircle() {
  for (Collider3D* collider : gameObject().GetComponents<Collider3D>()) collider->SetEnabled(false);
  if (anim) anim->SetBool("finish", true);
  Destroy(gameObject(), kFinishSeconds);
}

}  // namespace games::ballfall
