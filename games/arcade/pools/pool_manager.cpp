/*
 * One map from template name to Pool stands behind all these calls. Get goes through poolOf, which
 * makes a missing pool, while FreeAll and Dispose use Find and do nothing for an unknown template.
 * The map is emptied when the app restarts.
 */
#include "games/arcade/pools/pool_manager.h"

#include "platform/util/static_reset.h"

using namespace platform;

namespace games::pools {

std::map<std::string, Pool>& PoolManager::pools() {
  static std::map<std::string, Pool> _pools;
  // The static initializer runs once, so the reset is registered a single time.
  static bool registered = OnAppRestart([] { _pools.clear(); });
  (void)registered;
  return _pools;
}

void PoolManager::Add(const Template& original, int size) {
  // Looks first because the Pool constructor already creates scene objects, which a rejected
  // emplace would leave behind.
  if (!Find(original)) pools().emplace(original.name, Pool(original, size));
}

Pool& PoolManager::poolOf(const Template& original) {
  Add(original, 1);
  return *Find(original);
}

Pool* PoolManager::Find(const Template& original) {
  auto it = pools().find(original.name);
  return it == pools().end() ? nullptr : &it->second;
}

GameObject& PoolManager::Get(const Template& original) { return poolOf(original).Get(); }

void PoolManager::FreeAll(const Template& original) {
  if (Pool* pool = Find(original)) pool->FreeAll();
}

void PoolManager::FreeAll() {
  for (auto& [name, pool] : pools()) pool.FreeAll();
}

void PoolManager::Dispose(const Template& original) {
  if (Pool* pool = Find(original)) pool->Dispose();
}

void PoolManager::DisposeAll() {
  for (auto& [name, pool] : pools()) pool.Dispose();
  pools().clear();
}

}  // namespace games::pools
