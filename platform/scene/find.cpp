/*
 * Searches the active scene first and the persistent one second, walking each tree in pre-order.
 * Name lookups skip inactive subtrees on the way down, while tag lookups filter the full walk of
 * ForEachObject. The scenes come from Engine::Current(), so an engine must exist.
 */
#include "platform/scene/find.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {
void Visit(GameObject& o, const std::function<void(GameObject&)>& visit) {
  visit(o);
  for (size_t i = 0; i < o.childCount(); ++i) Visit(o.Child(i), visit);
}

// First active object named `name` in pre-order whose child path `rest` resolves to an active one.
GameObject* FindActive(GameObject& o, const std::string& name, const std::string& rest) {
  // Nothing below an inactive object is active in the hierarchy, so its whole subtree can be
  // skipped.
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) {
    if (rest.empty()) return &o;
    GameObject* found = o.FindChild(rest);
    // A name match whose path does not resolve is no dead end: for "A/B", an A without an active B
    // is passed over and the search goes on below and after it.
    if (found && found->activeInHierarchy()) return found;
  }
  for (size_t i = 0; i < o.childCount(); ++i)
    if (GameObject* f = FindActive(o.Child(i), name, rest)) return f;
  return nullptr;
}
}  // namespace

void ForEachObject(const std::function<void(GameObject&)>& visit) {
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (size_t i = 0; i < s->rootObjects().size(); ++i) Visit(*s->rootObjects()[i], visit);
}

GameObject* FindObject(const std::string& nameOrPath) {
  // Only the first slash splits, so "A/B/C" gives "A" and leaves "B/C" to FindChild. Without a
  // slash, substr(0, npos) takes the whole text and the rest stays empty.
  auto slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (auto& root : s->rootObjects())
      if (GameObject* f = FindActive(*root, first, rest)) return f;
  return nullptr;
}

GameObject* FindWithTag(const std::string& tag) {
  // Walks both scenes to the end even when the first object matches.
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> FindAllWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
  });
  return out;
}

}  // namespace platform
