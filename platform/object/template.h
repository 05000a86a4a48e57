#pragma once
// A template (prefab): a named factory that builds a fresh object tree. "A copy of the template"
// is one call to Instantiate; the copy's behaviours wake once the whole tree is built.
#include <functional>
#include <string>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace platform {

class GameObject;

struct Template {
  std::string name;
  // Builds the tree under `parent` (or at the scene root) and returns its root object.
  std::function<GameObject&(GameObject* parent)> build;

  explicit operator bool() const { return bool(build); }
};

// Builds a copy of `t` under `parent`.
GameObject& Instantiate(const Template& t, GameObject* parent = nullptr);
// Builds a copy at a world position and rotation.
GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation,
                        GameObject* parent = nullptr);

}  // namespace platform
