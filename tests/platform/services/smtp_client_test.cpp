/*
 * Checks an SMTP client from two sides. The wire tests call WireText directly, which turns a
 * message and a fixed time into the text to send or refuses it, so no network is involved. The
 * send tests run a real Send against loopback ports that do not complete the exchange, stepping
 * engine frames until the callback delivers the outcome. Both sides expect bad input or a bad
 * server to end in a failed result.
 */
#include "platform/services/smtp_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/engine_fixture.h"
#include "tests/support/silent_server.h"

using namespace platform;

namespace {

// Passed in as the clock so that the Date header can be compared exactly. The one-digit hour and
// second show the zero padding: 1:20:05 becomes 01:20:05.
const DateTime kNow(2026, 12, 24, 1, 20, 5, DateTimeKind::Utc);

TEST(SmtpClientWire, HeadersThenTheBodyWithCrlfLineEndings) {
  // The body mixes a bare LF, a CRLF and a bare CR. Each must become one CRLF, so the existing
  // pair is not doubled, and the last line gains an ending it did not have.
  auto wire = SmtpClient::WireText({"desk@mail.example.com", "payout@example.com",
                                    "Withdraw request", "one\ntwo\r\nthree\rfour"},
                                   kNow);
  ASSERT_TRUE(wire);
  EXPECT_EQ(*wire,
            "Date: Thu, 24 Dec 2026 01:20:05 +0000\r\n"
            "From: <desk@mail.example.com>\r\n"
            "To: <payout@example.com>\r\n"
            "Subject: Withdraw request\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=utf-8\r\n"
            "Content-Transfer-Encoding: 8bit\r\n"
            "\r\n"
            "one\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST(SmtpClientWire, AMessageIdGoesInItsHeaderAndLeavesTheBodyAlone) {
  MailMessage message{"a@b.cd", "p@b.cd", "Withdraw request", "one\ntwo"};
  message.messageId = "withdraw-0123456789abcdef0123456789abcdef@game-hub";
  auto wire = SmtpClient::WireText(message, kNow);
  ASSERT_TRUE(wire);
  size_t bodyStart = wire->find("\r\n\r\n");
  // The leading line break in the search text makes the header start a line of its own. If it is
  // absent, find returns npos, which is greater than bodyStart, and the comparison below fails.
  size_t header = wire->find("\r\nMessage-ID: <" + message.messageId + ">\r\n");
  EXPECT_LT(header, bodyStart) << *wire;
  EXPECT_EQ(wire->substr(bodyStart + 4), "one\r\ntwo\r\n");
}

TEST(SmtpClientWire, ABodyLineThatLooksLikeAHeaderStaysInTheBody) {
  auto wire = SmtpClient::WireText({"a@b.cd", "p@b.cd", "s", "x\nBcc: thief@evil.example\n"}, kNow);
  ASSERT_TRUE(wire);
  size_t bodyStart = wire->find("\r\n\r\n");
  EXPECT_GT(wire->find("Bcc: thief"), bodyStart);
}

TEST(SmtpClientWire, RefusesAddressesAndSubjectsThatCouldAddHeadersOrRecipients) {
  // Each row breaks one field: a line break, a closing bracket, a space, an empty sender or a
  // recipient without an at sign. The last two rows fill the fifth member, the message id, which
  // goes inside angle brackets too.
  const MailMessage bad[] = {
      {"a@b.cd\r\nBcc: x@y.zz", "p@b.cd", "s", ""},
      {"a@b.cd", "p@b.cd>, <x@y.zz", "s", ""},
      {"a@b.cd", "p@b.cd x@y.zz", "s", ""},
      {"a@b.cd", "p@b.cd", "s\nBcc: x@y.zz", ""},
      {"a@b.cd", "p@b.cd", "s\r", ""},
      {"", "p@b.cd", "s", ""},
      {"a@b.cd", "no-at-sign", "s", ""},
      {"a@b.cd", "p@b.cd", "s", "", "id@x>\r\nBcc: x@y.zz"},
      {"a@b.cd", "p@b.cd", "s", "", "id x@y"},
  };
  for (const auto& m : bad)
    EXPECT_FALSE(SmtpClient::WireText(m, kNow)) << m.from << m.to << m.subject;
}

class SmtpClientSend : public test::EngineTest {
 protected:
  // Sends and steps frames until the outcome arrives (a minute at most, so a hang fails).
  Result<> SendAndWait(const SmtpClient& client) {
    bool done = false;
    // Starts as a failure, so a send that never reports cannot pass for a success.
    Result<> outcome = Fail("no outcome arrived");
    client.Send({"desk@example.com", "payout@example.com", "s", "b"}, [&](Result<> sent) {
      done = true;
      outcome = std::move(sent);
    });
    // The callback must not run inside Send itself, so callers can finish their setup before it
    // fires.
    EXPECT_FALSE(done) << "the outcome arrives on a later frame";
    for (auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         !done && std::chrono::steady_clock::now() < until;) {
      Frames(1);
      ++framesWhileSending;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(done) << "the send ended";
    return outcome;
  }
  int framesWhileSending = 0;
};

TEST_F(SmtpClientSend, AnUnreachableServerFailsWithAReason) {
  SmtpClient client("127.0.0.1", 1);
  client.SetCredential("desk@example.com", Secret("0123456789abcdef"));
  client.SetTimeout(5);
  auto sent = SendAndWait(client);
  ASSERT_FALSE(sent);
  // The reason may be logged or shown, so it must not repeat the credential.
  EXPECT_EQ(sent.error().find("0123456789abcdef"), std::string::npos);
}

// Servers that stall before their greeting or after it: the send gives up after its timeout,
// closing included (a stalled server never answers the goodbye), and the frames go on meanwhile.
TEST_F(SmtpClientSend, AServerThatStallsEndsTheSendWithinItsTimeout) {
  for (const char* greeting : {"", "220 mail.example.com ESMTP\r\n"}) {
    test::SilentServer server(greeting);
    SmtpClient client("127.0.0.1", server.port());
    client.SetCredential("desk@example.com", Secret("0123456789abcdef"));
    client.SetTimeout(1);
    // Both passes share one fixture object, so the count from the first greeting must not carry
    // over.
    framesWhileSending = 0;
    EXPECT_FALSE(SendAndWait(client)) << greeting;
    EXPECT_GT(framesWhileSending, 1) << greeting;
  }
}

}  // namespace
