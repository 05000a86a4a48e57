#pragma once
// Scenes by build index, made by registered builders (C++ functions that create a scene's objects
// and set their layout values). Loads take effect at the end of a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/util/event.h"

namespace platform {

class GameObject;
class Lifecycle;

using SceneBuilder = std::function<void(Scene&)>;

// A background load; done on a later frame.
struct AsyncLoad {
  int buildIndex = -1;
  bool isDone = false;
  float progress = 0;
  Event<> completed;
};

class SceneManager {
 public:
  explicit SceneManager(Lifecycle& lifecycle);
  ~SceneManager();

  // Registers the builder of a build index (gaps are fine). A used index, a name that another
  // scene has, a negative index or an empty builder is a mistake in the app's scene list: it
  // throws std::logic_error naming both scenes, so the app stops at start instead of hiding one.
  void Register(int buildIndex, std::string name, SceneBuilder builder);
  int sceneCount() const { return int(builders_.size()); }
  // Whether a builder is registered at this index (indices may have gaps).
  bool IsRegistered(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < sceneCount() && bool(builders_[buildIndex].builder);
  }
  // The name given at registration ("" when none is registered there).
  std::string SceneName(int buildIndex) const {
    return IsRegistered(buildIndex) ? builders_[buildIndex].name : "";
  }

  Scene& activeScene() const { return *active_; }
  int activeIndex() const { return active_->buildIndex(); }
  // Objects kept across loads live here.
  Scene& persistentScene() const { return *persistent_; }

  // Replaces the active scene at the end of this frame. An unknown index logs a warning.
  void LoadScene(int buildIndex);
  // Replaces the active scene at the end of the next frame and then raises `completed`.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  void ReloadScene() { LoadScene(activeIndex()); }
  // Loads at once (app start and tests; not from inside a frame's passes).
  void LoadNow(int buildIndex);

  // Moves a root object into the persistent scene.
  void Keep(GameObject& root);
  // Destroys every loaded scene's objects (end of the app).
  void UnloadAll();

  // Raised after a scene has been built and its objects woken.
  Event<Scene&> sceneLoaded;

  // Called by the frame loop at the end of each frame.
  void ProcessPendingLoads(unsigned long long frame);

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  bool Valid(int index) const;

  Lifecycle& lifecycle_;
  std::vector<Entry> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  unsigned long long asyncRequestedAt_ = 0;
};

}  // namespace platform
