/*
 * Keeps the registered scene builders and two scenes: the active one, which a load replaces, and a
 * persistent one, which loads leave alone. LoadScene and LoadSceneAsync only note a request;
 * ProcessPendingLoads, called at the end of a frame, carries it out through LoadNow. LoadNow
 * destroys the old objects, runs the builder on a fresh scene and then raises sceneLoaded. Keep
 * moves a root object into the persistent scene, so the next load spares it.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/util/log.h"

namespace platform {

SceneManager::SceneManager(Lifecycle& lifecycle)
    : lifecycle_(lifecycle),
      active_(std::make_unique<Scene>(-1, "")),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  const std::string what = "scene " + std::to_string(buildIndex) + " \"" + name + "\"";
  if (buildIndex < 0 || !builder) throw std::logic_error("cannot register " + what);
  if (IsRegistered(buildIndex))
    throw std::logic_error("cannot register " + what + ": scene " + std::to_string(buildIndex) +
                           " is \"" + builders_[buildIndex].name + "\" already");
  for (int i = 0; i < sceneCount(); ++i)
    if (IsRegistered(i) && builders_[i].name == name)
      throw std::logic_error("cannot register " + what + ": scene " + std::to_string(i) +
                             " has that name already");
  // Skipped indices become entries with an empty builder, which IsRegistered reads as a gap:
  // registering 3 first gives sceneCount() 4 with 0 to 2 unregistered.
  if (buildIndex >= sceneCount()) builders_.resize(buildIndex + 1);
  builders_[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::Valid(int index) const {
  if (index >= 0 && index < int(builders_.size()) && builders_[index].builder) return true;
  log::Warning("Scene with build index " + std::to_string(index) + " is not in the build");
  return false;
}

void SceneManager::LoadScene(int buildIndex) {
  // There is one slot: a second valid request in a frame replaces the first, while an invalid one
  // leaves it standing.
  if (Valid(buildIndex)) pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncLoad>();
  op->buildIndex = buildIndex;
  if (!Valid(buildIndex)) return op;  // never completes, like a failed load
  pendingAsync_ = op;
  asyncRequestedAt_ = ~0ull;  // set at the end of this frame
  return op;
}

void SceneManager::LoadNow(int buildIndex) {
  if (!Valid(buildIndex)) return;
  lifecycle_.DestroyAll(*active_);
  active_ = std::make_unique<Scene>(buildIndex, builders_[buildIndex].name);
  {
    Lifecycle::BuildScope build(lifecycle_);
    builders_[buildIndex].builder(*active_);
  }
  sceneLoaded.Invoke(*active_);
}

void SceneManager::ProcessPendingLoads(unsigned long long frame) {
  if (pendingLoad_ >= 0) {
    // Cleared before the load, so a LoadScene made by the builder or a sceneLoaded listener waits
    // for the next call instead of being wiped.
    int index = std::exchange(pendingLoad_, -1);
    LoadNow(index);
  }
  if (!pendingAsync_) return;
  // Requested in frame 7: the end of frame 7 stamps it and sets progress to 0.5, the end of frame
  // 8 loads.
  if (asyncRequestedAt_ == ~0ull) {  // requested during this frame: load on the next one
    asyncRequestedAt_ = frame;
    pendingAsync_->progress = 0.5f;
    return;
  }
  auto op = std::move(pendingAsync_);
  LoadNow(op->buildIndex);
  op->progress = 1;
  op->isDone = true;
  op->completed.Invoke();
}

void SceneManager::Keep(GameObject& root) {
  if (root.scene_ == persistent_.get()) return;
  auto& from = root.scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &root; });
  if (it == from.end()) return;
  // Ownership is taken out first; erasing the entry while it still owned the object would destroy
  // it.
  auto owned = std::move(*it);
  from.erase(it);
  std::function<void(GameObject&)> move = [&](GameObject& o) {
    o.scene_ = persistent_.get();
    for (auto& c : o.children_) move(*c);
  };
  move(root);
  persistent_->roots_.push_back(std::move(owned));
  lifecycle_.MovedWhileDestroyed(root);
}

void SceneManager::UnloadAll() {
  lifecycle_.DestroyAll(*active_);
  lifecycle_.DestroyAll(*persistent_);
}

}  // namespace platform
