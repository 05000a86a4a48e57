/*
 * Gives widgets the rectangle they draw in, asserting that their object has one before
 * dereferencing it.
 */
#include "platform/ui/graphic.h"

#include <cassert>

#include "platform/object/game_object.h"

namespace platform {

RectTransform& Graphic::rectTransform() const {
  RectTransform* rt = gameObject().rectTransform();
  assert(rt && "widgets need a UI object (GameObject::CreateUI)");
  return *rt;
}

}  // namespace platform
