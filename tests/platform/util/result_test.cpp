#include "platform/util/result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace platform;

namespace {

// A text value and a failure's message are both strings: only Fail makes a failure.
Result<std::string> Greeting(bool ok) {
  if (!ok) return Fail("no greeting");
  return "hello";
}

// Off (nothing), on (a value) or refused (a failure): the three outcomes of a setting.
Result<std::optional<int>> Port(const char* text) {
  if (!text) return std::nullopt;
  if (std::string(text) == "bad") return Fail("PORT must be a number");
  return std::optional<int>(std::stoi(text));
}

TEST(ResultTest, AValueIsSuccessAndOnlyFailMakesAFailure) {
  auto hello = Greeting(true);
  ASSERT_TRUE(hello);
  EXPECT_EQ(*hello, "hello");
  EXPECT_TRUE(hello == std::string("hello"));
  auto none = Greeting(false);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "no greeting");
  EXPECT_FALSE(none == std::string("no greeting")) << "a failure equals no value";

  Result<> done;
  EXPECT_TRUE(done);
  Result<> failed = Fail("the disk is full");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "the disk is full");
}

TEST(ResultTest, AnAbsentValueIsASuccessNotAFailure) {
  auto off = Port(nullptr);
  ASSERT_TRUE(off);
  EXPECT_FALSE(*off);
  auto on = Port("587");
  ASSERT_TRUE(on && *on);
  EXPECT_EQ(**on, 587);
  auto refused = Port("bad");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "PORT must be a number");
}

}  // namespace
