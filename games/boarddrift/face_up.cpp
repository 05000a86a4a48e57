/*
 * Replaces the object's world rotation with identity, once, at start.
 */
#include "games/boarddrift/face_up.h"

#include "platform/object/game_object.h"

using namespace platform;

namespace BoardDrift {

void FaceUp::Start() { transform().SetRotation(Quat::Identity()); }

}  // namespace BoardDrift
