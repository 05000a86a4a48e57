/*
 * Sends requests to loopback addresses that give no HTTP answer, and checks that the failure
 * reaches the callback as a Result with an error text. Callbacks come while frames run, so the
 * helper keeps stepping the engine until one arrives. The last test makes its own engine, to end
 * it with an exchange still out.
 */
#include "platform/services/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/engine_fixture.h"
#include "tests/support/silent_server.h"

using namespace platform;

namespace {

class HttpClientTest : public test::EngineTest {
 protected:
  // Fetches and steps frames until the answer arrives (a minute at most, so a hang fails).
  Result<HttpAnswer> FetchAndWait(HttpRequest request) {
    // Empty means that no callback has come yet, which a failed Result, itself false, could not be
    // told from.
    std::optional<Result<HttpAnswer>> answer;
    HttpClient::Fetch(std::move(request), [&](const Result<HttpAnswer>& a) { answer = a; });
    EXPECT_FALSE(answer) << "the answer arrives on a later frame";
    for (auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         !answer && std::chrono::steady_clock::now() < until;) {
      Frames(1);
      ++framesWhileWaiting;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(answer) << "the exchange ended";
    return answer.value_or(Fail("no answer arrived"));
  }
  int framesWhileWaiting = 0;
};

TEST_F(HttpClientTest, NoAnswerGivesAReasonAndNoStatus) {
  test::SilentServer stalls;
  const struct {
    const char* what;
    HttpRequest request;
  } cases[] = {
      {"nobody listens",
       {.method = HttpMethod::Post,
        .url = "http://127.0.0.1:1/withdrawals",
        .json = "{}",
        .timeoutSeconds = 5}},
      {"the server stalls",
       {.url = "http://127.0.0.1:" + std::to_string(stalls.port()) + "/x", .timeoutSeconds = 1}},
      {"the CA file is missing", {.url = "https://127.0.0.1:1/", .extraCaFile = "/no/such.pem"}},
  };
  for (const auto& c : cases) {
    auto answer = FetchAndWait(c.request);
    ASSERT_FALSE(answer) << c.what;
    EXPECT_FALSE(answer.error().empty()) << c.what;
  }
  // The count runs over all three cases, so one frame each would give only 3. The 1 s stall, at 10
  // ms or more a pass, adds up to about 100.
  EXPECT_GT(framesWhileWaiting, 3) << "frames went on while the server stalled";
}

TEST(HttpClientEngine, AnExchangeStillOutWhenTheEngineGoesIsStoppedAndDropped) {
  test::SilentServer stalls;
  // Declared outside the block so that it outlives the engine and can be read afterwards.
  bool answered = false;
  {
    platform::Engine engine;
    HttpClient::Fetch({.url = "http://127.0.0.1:" + std::to_string(stalls.port()) + "/"},
                      [&](const Result<HttpAnswer>&) { answered = true; });
    engine.Frame(0);
  }  // stops the exchange (its timeout is 20 s) and waits for it
  EXPECT_FALSE(answered);
}

}  // namespace
