#pragma once
// Finding objects across the loaded scenes (the active one and the persistent one).
#include <functional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"

namespace platform {

// Visits every object of the loaded scenes, depth first, active or not.
void ForEachObject(const std::function<void(GameObject&)>& visit);

// First active object with this name, or a path of names ("WinUi/WinGameReward") whose first
// name may sit anywhere in the tree.
GameObject* FindObject(const std::string& nameOrPath);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindAllWithTag(const std::string& tag);

// Every T on the loaded objects, depth first (active ones only unless includeInactive).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (size_t i = 0; i < s->rootObjects().size(); ++i)
      for (T* c : s->rootObjects()[i]->template GetComponentsInChildren<T>(includeInactive))
        out.push_back(c);
  return out;
}

// The first of FindObjectsOfType, found without visiting the objects after it (games look up
// their managers on every tap and every death).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (size_t i = 0; i < s->rootObjects().size(); ++i)
      if (T* c = s->rootObjects()[i]->template GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

}  // namespace platform
