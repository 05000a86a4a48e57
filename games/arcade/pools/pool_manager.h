#pragma once
// The pools of the whole app, keyed by template (templates are told apart by their names).
// Copies belong to the scene that made them: call DisposeAll before that scene is reloaded or
// left, so that the next scene starts with no pools.
#include <map>
#include <string>

#include "games/arcade/pools/pool.h"

namespace games::pools {

class PoolManager {
 public:
  // Creates and registers a pool of `size` copies, unless the template already has one.
  static void Add(const platform::Template& original, int size);
  // An inactive copy from the template's pool (a pool of one copy is made first if missing).
  static platform::GameObject& Get(const platform::Template& original);
  // The component T on that copy.
  template <class T>
  static T* Get(const platform::Template& original) {
    return Get(original).GetComponent<T>();
  }
  // Deactivates the copies of one template, or of every template.
  static void FreeAll(const platform::Template& original);
  static void FreeAll();
  // Destroys the copies of one template; its empty pool stays registered.
  static void Dispose(const platform::Template& original);
  // Destroys every copy and forgets every pool.
  static void DisposeAll();
  // The template's pool, made with one copy if missing.
  static Pool& poolOf(const platform::Template& original);
  // The template's pool, or null.
  static Pool* Find(const platform::Template& original);
  static size_t poolCount() { return pools().size(); }

 private:
  static std::map<std::string, Pool>& pools();
};

}  // namespace games::pools
