#pragma once
// Lazy access to the one component of a kind in the loaded scenes: `Boat::instance()` finds
// the first active Boat on first use and keeps it until it is destroyed, after which the next
// access finds the new scene's one.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/scene/find.h"
#include "platform/util/static_reset.h"

namespace games::pools {

template <class T>
class SingletonMono : public platform::Behaviour {
 public:
  // The kept component, found again when it is unset or destroyed; null when there is none.
  static T* instance() {
    if (!_instance) Initialize();
    return _instance.get();
  }
  // Takes the first active T of the loaded scenes (unset if there is none).
  static void Initialize() {
    static bool registered = platform::OnAppRestart([] { _instance = nullptr; });
    (void)registered;
    _instance = platform::FindObjectOfType<T>();
  }

 private:
  static inline platform::Ref<T> _instance;
};

}  // namespace games::pools
