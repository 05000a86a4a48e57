#include "platform/object/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Blocks of many sizes, freed and made again in between: every live block is aligned and keeps
// what was written to it (a wrong size class or a broken free list would overlap two).
TEST(NodePool, LiveBlocksAreAlignedAndKeepTheirBytesWhileOthersComeAndGo) {
  struct Live {
    void* block;
    size_t size;
    unsigned char fill;
  };
  std::vector<Live> live;
  auto make = [&](size_t size) {
    void* block = node_pool::Allocate(size);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
    unsigned char fill = static_cast<unsigned char>(live.size() * 7 + 1);
    std::memset(block, fill, size);
    live.push_back({block, size, fill});
  };
  const size_t sizes[] = {1, 8, 16, 17, 72, 80, 168, 500, 1024, 1025, 4000};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 200; ++i) make(sizes[i % std::size(sizes)]);
    for (size_t i = round; i < live.size(); i += 3) {  // free a third, then refill
      node_pool::Free(live[i].block, live[i].size);
      live[i] = live.back();
      live.pop_back();
    }
  }
  for (const Live& l : live)
    for (size_t i = 0; i < l.size; ++i)
      ASSERT_EQ(static_cast<unsigned char*>(l.block)[i], l.fill) << l.size;
  for (const Live& l : live) node_pool::Free(l.block, l.size);
}

}  // namespace
}  // namespace platform
