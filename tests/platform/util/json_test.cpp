/*
 * Feeds ParseJson valid, too deeply nested and broken text, and checks the result together with
 * the message left in the reused error string.
 */
#include "platform/util/json.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(JsonTest, ParsesWithinTheDepthLimitAndRefusesDeeperOrBrokenText) {
  std::string error;
  // The real nesting is 4; brackets inside the string value must not count.
  auto doc = ParseJson(R"({"AdsDelay": "45", "nested": [[{"a": "[[[[ not counted"}]]})", error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->at("AdsDelay").get<std::string>(), "45");

  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_FALSE(ParseJson(deep, error));
  EXPECT_EQ(error, "nested deeper than 64 levels");
  EXPECT_TRUE(ParseJson(std::string(64, '[') + std::string(64, ']'), error)) << error;
  // Unclosed as well as too deep, so only the refusal is checked.
  EXPECT_FALSE(ParseJson(std::string(65, '{'), error));

  EXPECT_FALSE(ParseJson("{\"AdsDelay\": 1e999}", error));  // a number no double holds
  EXPECT_FALSE(ParseJson("{\"AdsDelay\": ", error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

}  // namespace
