/*
 * Turns a plain-text mail into its wire form and hands it to an SMTP server through libcurl. Send
 * copies the client and the message into a task for OffFrame, and that task calls Deliver. Deliver
 * has WireText check and format the message, then configures a CurlExchange, whose Perform pulls
 * the text through ReadUpload. Settings changed after Send don't reach a send already handed over,
 * so the setters belong before it.
 */
#include "platform/services/smtp_client.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/services/curl_exchange.h"
#include "platform/services/off_frame.h"
#include "platform/util/clock.h"

namespace platform {
namespace {

// Characters that could end an address early on the wire and start another header, recipient or
// SMTP command.
bool IsSafeAddress(const std::string& address) {
  if (address.empty() || address.find('@') == std::string::npos) return false;
  // Taking each byte as unsigned lets UTF-8 bytes above 127 pass; as negative signed values they
  // would compare below the space and be refused.
  return std::none_of(address.begin(), address.end(), [](unsigned char c) {
    return c <= ' ' || c == 127 || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' ||
           c == '(' || c == ')';
  });
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// "Thu, 24 Dec 2026 01:20:00 +0000"
std::string MailDate(DateTime t) {
  // Sunday sits at index 0 and months count from 1, so December reads kMonths[11]. Fixed English
  // names keep the header independent of the locale.
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  // The offset is written as +0000 whatever `t` holds, so `t` must be in UTC, as Deliver passes
  // it.
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                kDays[int(t.dayOfWeek())], t.day(), kMonths[t.month() - 1], t.year(), t.hour(),
                t.minute(), t.second());
  return text;
}

// Every line ending ("\r\n", "\n" or a lone "\r") as CRLF.
std::string WithCrlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The "\r" of a pair is dropped and its "\n" then writes both characters, so "a\r\nb\rc"
    // becomes "a\r\nb\r\nc" without an extra blank line.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

struct Upload {
  const std::string& text;
  size_t sent = 0;
};

// With 100 bytes of text and a 64-byte buffer the calls return 64, then 36; a further call returns
// 0, which libcurl takes as the end of the data.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto& upload = *static_cast<Upload*>(user);
  size_t n = std::min(size * count, upload.text.size() - upload.sent);
  std::copy_n(upload.text.data() + upload.sent, n, buffer);
  upload.sent += n;
  return n;
}

}  // namespace

bool SmtpClient::Available() { return true; }

SmtpClient::SmtpClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

void SmtpClient::SetCredential(std::string user, Secret password) {
  user_ = std::move(user);
  password_ = std::move(password);
}

void SmtpClient::SetExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

void SmtpClient::SetTimeout(long seconds) { timeoutSeconds_ = seconds; }

Result<std::string> SmtpClient::WireText(const MailMessage& message, DateTime now) {
  // The subject may hold anything but a line break, since only that could end its header. An empty
  // message id passes because no header is written for it.
  const bool safe = IsSafeAddress(message.from) && IsSafeAddress(message.to) &&
                    !HasLineBreak(message.subject) &&
                    (message.messageId.empty() || IsSafeAddress(message.messageId));
  if (!safe) return Fail("an address or a header is not safe to send");
  // The line break leads, so an empty id adds nothing; a blank line at this point would end the
  // headers early.
  std::string messageId =
      message.messageId.empty() ? "" : "\r\nMessage-ID: <" + message.messageId + ">";
  // The empty line after the last header starts the body, so a body line such as "Bcc: x" stays
  // plain text.
  return "Date: " + MailDate(now) + "\r\nFrom: <" + message.from + ">\r\nTo: <" + message.to + ">" +
         messageId + "\r\nSubject: " + message.subject +
         "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
         "Content-Transfer-Encoding: 8bit\r\n\r\n" +
         WithCrlf(message.body) + "\r\n";
}

void SmtpClient::Send(MailMessage message, Done done) const {
  OffFrame::Run<Result<>>([client = *this, message = std::move(message)](
                              std::stop_token stop) { return client.Deliver(message, stop); },
                          std::move(done));
}

Result<> SmtpClient::Deliver(const MailMessage& message, std::stop_token stop) const {
  // Runs first because the envelope addresses below are built from the same fields and rely on
  // this check.
  auto wire = WireText(message, Clock::UtcNow());
  if (!wire) return Fail(wire.error());
  CurlExchange exchange(std::move(stop), timeoutSeconds_);
  if (auto started = exchange.CanStart(); !started) return started;
  const CurlLibrary& lib = exchange.lib();
  CURL* c = exchange.handle();
  if (auto trusted = exchange.TrustExtraAuthority(extraCaFile_); !trusted) return trusted;

  std::string url = "smtp://" + host_ + ":" + std::to_string(port_);
  std::string from = "<" + message.from + ">";
  curl_slist* recipients = lib.slist_append(nullptr, ("<" + message.to + ">").c_str());
  std::string password(password_.reveal());
  Upload upload{*wire};

  lib.easy_setopt(c, CURLOPT_URL, url.c_str());
  lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  // STARTTLS or nothing: a server that does not offer it fails the send.
  lib.easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  lib.easy_setopt(c, CURLOPT_USERNAME, user_.c_str());
  lib.easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
  lib.easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  lib.easy_setopt(c, CURLOPT_MAIL_RCPT, recipients);
  lib.easy_setopt(c, CURLOPT_UPLOAD, 1L);
  lib.easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
  lib.easy_setopt(c, CURLOPT_READDATA, &upload);
  lib.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(wire->size()));

  auto sent = exchange.Perform();
  std::fill(password.begin(), password.end(), '\0');
  // libcurl keeps a pointer to this list instead of copying it, so it is freed only after Perform.
  lib.slist_free_all(recipients);
  return sent;
}

}  // namespace platform
