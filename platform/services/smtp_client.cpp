#include "platform/services/smtp_client.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/services/curl_library.h"
#include "platform/util/clock.h"
#include "platform/util/files.h"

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

struct Upload {
  const std::string& text;
  size_t sent = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto& upload = *static_cast<Upload*>(user);
  size_t n = std::min(size * count, upload.text.size() - upload.sent);
  std::copy_n(upload.text.data() + upload.sent, n, buffer);
  upload.sent += n;
  return n;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { CurlLibrary::Get()->easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { CurlLibrary::Get()->slist_free_all(list); }
};

// The system's certificate authorities (the file libcurl was built to use) plus the extra file.
std::optional<std::string> TrustedAuthorities(CURL* curl, const std::string& extraFile) {
  std::string pem;
  char* systemFile = nullptr;
  if (CurlLibrary::Get()->easy_getinfo(curl, CURLINFO_CAINFO, &systemFile) == CURLE_OK &&
      systemFile)
    if (auto bytes = files::ReadBytes(systemFile)) pem.assign(bytes->begin(), bytes->end());
  auto extra = files::ReadBytes(extraFile);
  if (!extra) return std::nullopt;
  pem += "\n";
  pem.append(extra->begin(), extra->end());
  return pem;
}

}  // namespace

SmtpClient::SmtpClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

void SmtpClient::SetCredential(std::string user, Secret password) {
  user_ = std::move(user);
  password_ = std::move(password);
}

void SmtpClient::SetExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

void SmtpClient::SetTimeout(long seconds) { timeoutSeconds_ = seconds; }

std::optional<std::string> SmtpClient::WireText(const MailMessage& message, DateTime now) {
  if (!IsSafeAddress(message.from) || !IsSafeAddress(message.to) || HasLineBreak(message.subject))
    return std::nullopt;
  if (!message.messageId.empty() && !IsSafeAddress(message.messageId)) return std::nullopt;
  std::string messageId =
      message.messageId.empty() ? "" : "\r\nMessage-ID: <" + message.messageId + ">";
  return "Date: " + MailDate(now) + "\r\nFrom: <" + message.from + ">\r\nTo: <" + message.to +
         ">" + messageId + "\r\nSubject: " + message.subject +
         "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
         "Content-Transfer-Encoding: 8bit\r\n\r\n" +
         WithCrlf(message.body) + "\r\n";
}

std::optional<std::string> SmtpClient::Send(const MailMessage& message) const {
  auto wire = WireText(message, Clock::UtcNow());
  if (!wire) return "an address or the subject is not safe to send";
  const CurlLibrary* lib = CurlLibrary::Get();
  if (!lib) return "the mail client library is missing";
  std::unique_ptr<CURL, CurlDeleter> curl(lib->easy_init());
  if (!curl) return "the mail client could not start";
  CURL* c = curl.get();

  std::string url = "smtp://" + host_ + ":" + std::to_string(port_);
  std::string from = "<" + message.from + ">";
  std::unique_ptr<curl_slist, ListDeleter> recipients(
      lib->slist_append(nullptr, ("<" + message.to + ">").c_str()));
  std::string password(password_.reveal());
  Upload upload{*wire};
  char error[CURL_ERROR_SIZE] = "";

  lib->easy_setopt(c, CURLOPT_URL, url.c_str());
  lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  // STARTTLS or nothing: a server that does not offer it fails the send.
  lib->easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  lib->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  std::string authorities;
  if (!extraCaFile_.empty()) {
    auto pem = TrustedAuthorities(c, extraCaFile_);
    if (!pem) return "the extra certificate authority file cannot be read";
    authorities = std::move(*pem);
    curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_NOCOPY};
    lib->easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
  }
  lib->easy_setopt(c, CURLOPT_USERNAME, user_.c_str());
  lib->easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
  lib->easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  lib->easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  lib->easy_setopt(c, CURLOPT_UPLOAD, 1L);
  lib->easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
  lib->easy_setopt(c, CURLOPT_READDATA, &upload);
  lib->easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(wire->size()));
  lib->easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds_);
  lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeoutSeconds_);
  lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(c, CURLOPT_ERRORBUFFER, error);

  CURLcode result = lib->easy_perform(c);
  std::fill(password.begin(), password.end(), '\0');
  if (result == CURLE_OK) return std::nullopt;
  return std::string(lib->easy_strerror(result)) + (error[0] ? std::string(": ") + error : "");
}

}  // namespace platform
