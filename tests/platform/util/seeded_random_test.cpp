/*
 * Compares integer, ranged and float draws with pinned values, then checks bounds, spread and edge
 * cases over many draws. Each test starts from fixed seeds, so a failure repeats exactly. A draw
 * advances its generator, so the order of calls is part of what is pinned. The last test ties the
 * shared Random to a SeededRandom of the same seed.
 */
#include "platform/util/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "platform/util/random.h"

using namespace platform;

namespace {

TEST(SeededRandomTest, MatchesPublishedPcg32DemoStream) {
  // The one-argument seed 42 below must give these same first three outputs.
  SeededRandom rng(42u, 54u);
  for (uint32_t expected :
       {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(rng.NextUInt(), expected);
}

// Pinned outputs: changing any of them changes every generated name and tournament.
TEST(SeededRandomTest, IntSeedsGivePinnedStreams) {
  struct Case {
    int32_t seed;
    std::array<uint32_t, 3> outputs;
  };
  const Case cases[] = {
      {0, {0x47c28b93u, 0xb98f6a27u, 0x7d3dcb1eu}},
      {1, {0x9b6bdda9u, 0x0c31fc48u, 0xce97f8efu}},
      {-1, {0x1836f28au, 0x41720992u, 0x67039735u}},
      {12345, {0xf60105d9u, 0xcec02ee0u, 0x8774b855u}},
      {42, {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u}},
  };
  for (const auto& c : cases) {
    SeededRandom rng(c.seed);
    for (uint32_t expected : c.outputs) EXPECT_EQ(rng.NextUInt(), expected) << "seed " << c.seed;
  }
}

TEST(SeededRandomTest, DrawsArePinned) {
  SeededRandom ints(7);
  std::vector<int> got;
  for (int i = 0; i < 10; ++i) got.push_back(ints.Range(0, 10));
  EXPECT_EQ(got, (std::vector<int>{6, 4, 0, 7, 7, 4, 8, 7, 5, 6}));

  // The same seed over a range of equal width gives the earlier draws shifted by -5: 6, 4, 0
  // become 1, -1, -5.
  SeededRandom negative(7);
  got.clear();
  for (int i = 0; i < 5; ++i) got.push_back(negative.Range(-5, 5));
  EXPECT_EQ(got, (std::vector<int>{1, -1, -5, 2, 2}));

  SeededRandom floats(3);
  EXPECT_EQ(floats.Value(), 0.9621338844299316f);
  EXPECT_EQ(floats.Value(), 0.9554284811019897f);
  EXPECT_EQ(floats.Value(), 0.1122550442814827f);
}

TEST(SeededRandomTest, IntRangeIsUniformAndInBounds) {
  SeededRandom rng(99);
  constexpr int kBuckets = 7, kDraws = 70000;
  int counts[kBuckets] = {};
  for (int i = 0; i < kDraws; ++i) {
    const int v = rng.Range(3, 3 + kBuckets);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 3 + kBuckets);
    ++counts[v - 3];
  }
  // 10000 expected per bucket; 5 standard deviations is about 475.
  for (int c : counts) EXPECT_NEAR(c, kDraws / kBuckets, 475);
}

TEST(SeededRandomTest, IntRangeEdges) {
  SeededRandom rng(5);
  // The upper bound is excluded, so -3..-2 holds one value. An empty or reversed range returns its
  // first argument.
  EXPECT_EQ(rng.Range(4, 4), 4);
  EXPECT_EQ(rng.Range(9, 2), 9);
  EXPECT_EQ(rng.Range(-3, -2), -3);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit in an int.
    const int full = rng.Range(INT_MIN, INT_MAX);
    EXPECT_LT(full, INT_MAX);
  }
}

TEST(SeededRandomTest, FloatDrawsStayInsideTheirClosedRange) {
  SeededRandom rng(11);
  for (int i = 0; i < 10000; ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // Unlike the int overload, a float range may return its upper bound.
    const float r = rng.Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
  }
}

TEST(RandomTest, InitStateReplaysTheSeededStream) {
  Random::InitState(2024);
  SeededRandom reference(2024);
  // Both sides must make the same number of draws, or the comparisons after the loop fall out of
  // step.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
  EXPECT_EQ(Random::value(), reference.Value());
  EXPECT_EQ(Random::Range(1.0f, 2.0f), reference.Range(1.0f, 2.0f));
}

}  // namespace
