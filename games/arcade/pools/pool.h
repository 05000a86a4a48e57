#pragma once
// A pool of copies of one template, so that often shown objects are reused instead of made and
// destroyed during play. Copies wait inactive under a holder object, parked far outside the
// playing field; Get hands out an inactive one (the caller places and activates it), growing the
// pool by one when every copy is in use.
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace games::pools {

class Pool {
 public:
  // Where parked copies wait.
  static constexpr platform::Vec3 kParkedPosition{-10000, -10000, -10000};

  // Makes the holder ("Pool_" + template name + "_" + a random 0..9999) and `initialSize` copies.
  Pool(platform::Template original, int initialSize);

  // An inactive copy, searching on from the copy the last Get returned; makes a new copy when
  // all are active. A second Get before the copy is activated returns the same copy.
  platform::GameObject& Get();
  // The component T on the copy Get returns (null when the template has none).
  template <class T>
  T* Get() {
    return Get().GetComponent<T>();
  }
  // Deactivates every copy; copies keep their place and parent.
  void FreeAll();
  // Destroys every copy; the holder stays.
  void Dispose();

  const platform::Template& original() const { return m_Original; }
  // The holder, or null once its scene has gone.
  platform::GameObject* holder() const { return _parent.get(); }
  size_t size() const { return _pool.size(); }
  // The copies in the order they were made (dead refs once their scene has gone).
  const std::vector<platform::Ref<platform::GameObject>>& copies() const { return _pool; }

 private:
  void MakeHolder();
  void InstantiateNewObject();

  platform::Template m_Original;
  platform::Ref<platform::GameObject> _parent;
  std::vector<platform::Ref<platform::GameObject>> _pool;
  int _pointer = 0;
  int _pointerIncrement = 0;
};

}  // namespace games::pools
