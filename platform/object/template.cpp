/*
 * Runs a template's factory inside a build scope that lasts until the function returns.
 */
#include "platform/object/template.h"

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"

namespace platform {

GameObject& Instantiate(const Template& t, GameObject* parent) {
  Lifecycle::BuildScope build(Engine::Current().lifecycle());
  return t.build(parent);
}

GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  Lifecycle::BuildScope build(Engine::Current().lifecycle());
  GameObject& o = t.build(parent);
  // The pose is set after parenting, so the setters convert world values through the parent.
  o.transform().SetPosition(position);
  o.transform().SetRotation(rotation);
  return o;
}

}  // namespace platform
