#pragma once
// Finding objects across the loaded scenes (the active one and the persistent one).
#include <functional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"

namespace platform {

// Visits every object of the loaded scenes, depth first, active or not.
void ForEachObject(const std::function<void(GameObject&)>& visit);

// First active object with this name, or a path of names ("WinUi/WinGameReward") whose first
// name may sit anywhere in the tree.
GameObject* FindObject(const std::string& nameOrPath);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindAllWithTag(const std::string& tag);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachObject([&](GameObject& o) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (T* c : o.GetComponents<T>()) out.push_back(c);
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace platform
