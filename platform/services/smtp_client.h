#pragma once
// An SMTP client on libcurl for plain-text mails, sent off the frame loop (see OffFrame). The
// connection always upgrades with STARTTLS and never falls back to plain text; the server's
// certificate and host name are verified against the system's authorities plus an optional extra
// one. Line endings are sent as CRLF, and the envelope and headers come only from the message's own
// fields, so nothing inside the body can add a header or a recipient.
#include <functional>
#include <string>
#if !defined(__EMSCRIPTEN__)
#include <stop_token>  // the page has no mail client (nor, in its library, stop tokens)
#endif

#include "platform/util/date_time.h"
#include "platform/util/result.h"
#include "platform/util/secret.h"

namespace platform {

struct MailMessage {
  std::string from;  // sender address, also the envelope's
  std::string to;    // the one recipient
  std::string subject;
  std::string body;  // plain text; "\n" line feeds
  // The "Message-ID" header's value without its angle brackets ("withdraw-ID@game-hub"), which
  // lets the receiver recognise a resent mail; "" for none.
  std::string messageId;
};

class SmtpClient {
 public:
  // Success once the server accepted the mail, else the reason (it never holds the password).
  using Done = std::function<void(Result<>)>;
  // Default seconds before a send gives up (connecting, the TLS handshake, the dialogue and
  // closing the connection).
  static constexpr long kDefaultTimeoutSeconds = 20;

  // Whether this build can send mail at all (a page cannot open a mail server's connection).
  static bool Available();

  // A client for `host` at `port` (587 is the submission port).
  SmtpClient(std::string host, int port);

  // The account to authenticate with.
  void SetCredential(std::string user, Secret password);
  // A PEM file of one more trusted certificate authority (a private mail server's); "" for none.
  void SetExtraCaFile(std::string path);
  // Seconds the whole send may take.
  void SetTimeout(long seconds);

  // Sends `message` on a worker thread; `done` gets the outcome on the frame loop at the start of
  // a later frame.
  void Send(MailMessage message, Done done) const;

  // The message as it goes on the wire: headers and body with CRLF line endings. A failure when
  // an address, the subject or the message id holds a line break or an address or the message
  // id holds a character that could open another header or recipient.
  static Result<std::string> WireText(const MailMessage& message, DateTime now);

  // Sends `message` on the calling thread and blocks until the server accepted it (success) or
  // the send failed (the reason), or `stop` was requested. For a thread of its own (a server's
  // mailer), never the frame loop. (The page has no stop tokens: its send fails at once.)
#if defined(__EMSCRIPTEN__)
  Result<> Deliver(const MailMessage& message) const;
#else
  Result<> Deliver(const MailMessage& message, std::stop_token stop = {}) const;
#endif

 private:
  std::string host_;
  int port_;
  std::string user_;
  Secret password_{""};
  std::string extraCaFile_;
  long timeoutSeconds_ = kDefaultTimeoutSeconds;
};

}  // namespace platform
