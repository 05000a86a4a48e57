/*
 * Copies are made inactive under the holder, and being inactive is what marks one as free for Get.
 * _pointer rests on the copy last returned or made, so a caller must activate its copy before
 * asking for another. A dead holder marks the whole pool as stale, and Get rebuilds it before it
 * looks at the copies.
 */
#include "games/arcade/pools/pool.h"

#include "platform/util/random.h"

using namespace platform;

namespace games::pools {

Pool::Pool(Template original, int initialSize) : m_Original(std::move(original)) {
  MakeHolder();
  for (int i = 0; i < initialSize; ++i) InstantiateNewObject();
}

void Pool::MakeHolder() {
  _parent =
      GameObject::Create("Pool_" + m_Original.name + "_" + std::to_string(Random::Range(0, 10000)));
}

void Pool::InstantiateNewObject() {
  GameObject& copy = Instantiate(m_Original, _parent.get());
  copy.transform().SetPosition(kParkedPosition);
  copy.SetName(m_Original.name);
  copy.SetActive(false);
  _pool.push_back(copy);
  _pointer = int(_pool.size()) - 1;
}

GameObject& Pool::Get() {
  // A pool left behind by its scene (no DisposeAll before the load) starts over in the new
  // one instead of handing out dead copies.
  if (!_parent) {
    _pool.clear();
    _pointer = 0;
    MakeHolder();
  }
  _pointerIncrement = 0;
  if (_pool.empty()) InstantiateNewObject();
  for (;;) {
    // A copy destroyed elsewhere leaves a null ref, which is stepped over.
    GameObject* candidate = _pool[size_t(_pointer)].get();
    if (candidate && !candidate->activeInHierarchy()) return *candidate;
    _pointer = (_pointer + 1) % int(_pool.size());
    // A full round found nothing free. With 3 active copies the new one gets index 3, _pointer
    // moves to it, and the next pass returns it.
    if (++_pointerIncrement >= int(_pool.size())) InstantiateNewObject();
  }
}

void Pool::FreeAll() {
  for (auto& copy : _pool)
    if (copy) copy->SetActive(false);
}

void Pool::Dispose() {
  for (auto& copy : _pool)
    if (copy) Destroy(*copy);
  _pool.clear();
  _pointer = 0;
}

}  // namespace games::pools
