#include "platform/util/json.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(JsonTest, ParsesWithinTheDepthLimitAndRefusesDeeperOrBrokenText) {
  auto doc = ParseJson(R"({"AdsDelay": "45", "nested": [[{"a": "[[[[ not counted"}]]})");
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_EQ(doc->at("AdsDelay").get<std::string>(), "45");

  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  auto tooDeep = ParseJson(deep);
  ASSERT_FALSE(tooDeep);
  EXPECT_EQ(tooDeep.error(), "nested deeper than 64 levels");
  auto deepest = ParseJson(std::string(64, '[') + std::string(64, ']'));
  EXPECT_TRUE(deepest) << deepest.error();
  EXPECT_FALSE(ParseJson(std::string(65, '{')));

  EXPECT_FALSE(ParseJson("{\"AdsDelay\": 1e999}"));  // a number no double holds
  auto broken = ParseJson("{\"AdsDelay\": ");
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("parse error"), std::string::npos) << broken.error();
}

}  // namespace
