/*
 * Walks the object trees of the active scene and then the persistent one, parents before children,
 * so a match in the active scene wins. Tag searches filter a full walk, while FindObject stops at
 * its first hit.
 */
#include "platform/scene/find.h"

#include <string_view>

#include "platform/scene/engine.h"

namespace platform {
namespace {
void Visit(GameObject& o, const std::function<void(GameObject&)>& visit) {
  visit(o);
  // The child count is read again on each round, so children that `visit` appends are visited as
  // well.
  for (size_t i = 0; i < o.childCount(); ++i) Visit(o.Child(i), visit);
}

// First active object named `name` in pre-order whose child path `rest` resolves to an active one.
GameObject* FindActive(GameObject& o, std::string_view name, std::string_view rest) {
  // An inactive object ends the search of its whole subtree, as nothing below it can be active.
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) {
    if (rest.empty()) return &o;
    // When the rest of the path leads nowhere from here, the search goes on below, where another
    // object may bear the same first name.
    GameObject* found = o.FindChild(std::string(rest));
    if (found && found->activeInHierarchy()) return found;
  }
  for (auto& child : o.children())
    if (GameObject* f = FindActive(*child, name, rest)) return f;
  return nullptr;
}
}  // namespace

void ForEachObject(const std::function<void(GameObject&)>& visit) {
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (size_t i = 0; i < s->rootObjects().size(); ++i) Visit(*s->rootObjects()[i], visit);
}

GameObject* FindObject(const std::string& nameOrPath) {
  const std::string_view path = nameOrPath;
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // "A/B/C" splits into "A" and "B/C"; a name without a slash leaves the rest empty and matches by
  // name alone.
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  auto& scenes = Engine::Current().scenes();
  for (Scene* s : {&scenes.activeScene(), &scenes.persistentScene()})
    for (auto& root : s->rootObjects())
      if (GameObject* f = FindActive(*root, first, rest)) return f;
  return nullptr;
}

GameObject* FindWithTag(const std::string& tag) {
  // Gathers every match before taking the first, so it costs a full walk even when the match comes
  // early.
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
