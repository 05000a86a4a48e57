#pragma once
// A loaded scene: it owns its root objects (which own everything below them).
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class SceneManager;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
