#include "platform/object/node_pool.h"

#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_NODE_POOL_OFF 1
#endif
#endif

namespace platform::node_pool {

#ifdef PLATFORM_NODE_POOL_OFF
void* Allocate(std::size_t size) { return ::operator new(size); }
void Free(void* block, std::size_t) noexcept { ::operator delete(block); }
#else
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger blocks come from the general allocator
constexpr std::size_t kChunkBytes = 256 * 1024;

struct Pool {
  // Freed blocks per size class, in arrays rather than linked through the blocks: taking one
  // does not wait for a read of memory that a large unload left out of the cache.
  std::vector<void*> free[kLargest / kGrain + 1];
  std::vector<std::unique_ptr<std::byte[]> > chunks;  // kept for the run
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
};

// Never destroyed: objects kept in statics may be deleted after every static destructor ran.
Pool& pool() {
  static Pool* const p = new Pool;
  return *p;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  Pool& p = pool();
  const std::size_t c = ClassOf(size);
  if (!p.free[c].empty()) {
    void* block = p.free[c].back();
    p.free[c].pop_back();
    return block;
  }
  const std::size_t bytes = c * kGrain;
  if (std::size_t(p.end - p.cursor) < bytes) {
    p.chunks.emplace_back(new std::byte[kChunkBytes]);  // left uninitialised
    p.cursor = p.chunks.back().get();
    p.end = p.cursor + kChunkBytes;
  }
  void* block = p.cursor;
  p.cursor += bytes;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargest) return ::operator delete(block);
  Pool& p = pool();
  const std::size_t c = ClassOf(size);
  p.free[c].push_back(block);
}
#endif

}  // namespace platform::node_pool
