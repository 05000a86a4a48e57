/*
 * Clears the object's world rotation once, at start; later turns of a parent are not undone.
 */
#include "games/boarddrift/face_up.h"

#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

void FaceUp::Start() { transform().SetRotation(Quat::Identity()); }

}  // namespace games::boarddrift
