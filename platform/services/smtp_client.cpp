#include "platform/services/smtp_client.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {
namespace {

// Characters that could end an address early on the wire and start another header, recipient or
// SMTP command.
bool IsSafeAddress(const std::string& address) {
  if (address.empty() || address.find('@') == std::string::npos) return false;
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
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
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
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

}  // namespace

SmtpClient::SmtpClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

void SmtpClient::SetCredential(std::string user, Secret password) {
  user_ = std::move(user);
  password_ = std::move(password);
}

void SmtpClient::SetExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

void SmtpClient::SetTimeout(long seconds) { timeoutSeconds_ = seconds; }

Result<std::string> SmtpClient::WireText(const MailMessage& message, DateTime now) {
  const bool safe = IsSafeAddress(message.from) && IsSafeAddress(message.to) &&
                    !HasLineBreak(message.subject) &&
                    (message.messageId.empty() || IsSafeAddress(message.messageId));
  if (!safe) return Fail("an address or a header is not safe to send");
  std::string messageId =
      message.messageId.empty() ? "" : "\r\nMessage-ID: <" + message.messageId + ">";
  return "Date: " + MailDate(now) + "\r\nFrom: <" + message.from + ">\r\nTo: <" + message.to + ">" +
         messageId + "\r\nSubject: " + message.subject +
         "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
         "Content-Transfer-Encoding: 8bit\r\n\r\n" +
         WithCrlf(message.body) + "\r\n";
}

}  // namespace platform
