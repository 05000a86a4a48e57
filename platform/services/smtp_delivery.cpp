// The desktop's delivery: libcurl on a worker thread (OffFrame), STARTTLS required.
#include <algorithm>

#include "platform/services/curl_exchange.h"
#include "platform/services/off_frame.h"
#include "platform/services/smtp_client.h"
#include "platform/util/clock.h"

namespace platform {
namespace {

// Refers to the caller's text, which must outlive the transfer. `sent` marks where the next read
// starts, so one Upload serves a single pass.
struct Upload {
  const std::string& text;
  size_t sent = 0;
};

// Copies no more than what is left, so `sent` can't pass the text's size; once they are equal it
// returns 0, the end of the upload.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto& upload = *static_cast<Upload*>(user);
  size_t n = std::min(size * count, upload.text.size() - upload.sent);
  std::copy_n(upload.text.data() + upload.sent, n, buffer);
  upload.sent += n;
  return n;
}

}  // namespace

bool SmtpClient::Available() { return true; }

// The task owns its own client and message, so the caller may change or destroy this client while
// the send runs.
void SmtpClient::Send(MailMessage message, Done done) const {
  OffFrame::Run<Result<>>([client = *this, message = std::move(message)](
                              std::stop_token stop) { return client.Deliver(message, stop); },
                          std::move(done));
}

Result<> SmtpClient::Deliver(const MailMessage& message, std::stop_token stop) const {
  auto wire = WireText(message, Clock::UtcNow());
  if (!wire) return Fail(wire.error());
  CurlExchange exchange(std::move(stop), timeoutSeconds_);
  if (auto started = exchange.CanStart(); !started) return started;
  const CurlLibrary& lib = exchange.lib();
  CURL* c = exchange.handle();
  if (auto trusted = exchange.TrustExtraAuthority(extraCaFile_); !trusted) return trusted;

  std::string url = "smtp://" + host_ + ":" + std::to_string(port_);
  std::string from = "<" + message.from + ">";
  // Made after the last early return, so the list needs freeing in one place only.
  curl_slist* recipients = lib.slist_append(nullptr, ("<" + message.to + ">").c_str());
  std::string password(password_.reveal());
  // `upload` points into `wire`, and libcurl gets the address of `upload`; both must stay in scope
  // until Perform returns.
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
  // The option travels through a variable argument list, where libcurl expects exactly a
  // curl_off_t, hence the cast.
  lib.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(wire->size()));

  auto sent = exchange.Perform();
  std::fill(password.begin(), password.end(), '\0');
  lib.slist_free_all(recipients);
  return sent;
}

}  // namespace platform
