#pragma once
// Memory for the nodes of scenes (game objects, components, their routines and lifelines):
// blocks in size classes of 16 bytes, reused through a free list per class. Unloading a scene of
// 100,000 objects frees half a million small blocks; the general allocator then merges its free
// chunks by walking them all, which made an unload per object three times dearer at 100,000
// objects than at 1,000. Scenes live on one thread, and so does this. Under AddressSanitizer
// every block comes from the general allocator, so that a use after a delete is still caught.
#include <cstddef>
#include <new>

namespace platform::node_pool {

// A block of at least `size` bytes, 16-byte aligned.
void* Allocate(std::size_t size);
// Gives back a block that Allocate(size) made.
void Free(void* block, std::size_t size) noexcept;

// For std::allocate_shared and containers of nodes.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
  friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

}  // namespace platform::node_pool

// Class-level allocation through the pool, for a class and everything derived from it (with a
// virtual destructor, so that a delete passes the size of what it deletes).
#define PLATFORM_NODE_POOL_ALLOCATION                                                           \
  static void* operator new(std::size_t size) { return ::platform::node_pool::Allocate(size); } \
  static void operator delete(void* block, std::size_t size) noexcept {                         \
    ::platform::node_pool::Free(block, size);                                                   \
  }                                                                                             \
  static void* operator new(std::size_t size, std::align_val_t align) {                         \
    return ::operator new(size, align);                                                         \
  }                                                                                             \
  static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {      \
    ::operator delete(block, align);                                                            \
  }
