#include "games/templates/level_loader.h"

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

using namespace platform;

namespace games::templates {

namespace {

// Runs its call in its Start, which comes after the Start of every object built before it.
class AfterSceneStart : public Behaviour {
 public:
  std::function<void()> call;

 protected:
  void Start() override {
    if (call) call();
    Destroy(gameObject());
  }
};

}  // namespace

Routine ReloadLevelAsync(std::function<void()> onSceneLoaded) {
  SceneManager& scenes = Engine::Current().scenes();
  auto load = scenes.LoadSceneAsync(scenes.activeIndex());
  if (onSceneLoaded)
    load->completed.Add([call = std::move(onSceneLoaded)] {
      GameObject::Create("AfterSceneStart").AddComponent<AfterSceneStart>().call = call;
    });
  while (!load->isDone) co_await NextFrame();
}

}  // namespace games::templates
