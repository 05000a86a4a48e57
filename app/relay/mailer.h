#pragma once
// Mails the stored requests on a thread of its own, so a slow or stalled mail server never holds
// up intake: it claims due requests from the store, sends each through the withdrawal mail
// (subject, six-line body and Message-ID as the app sends them), marks it sent, or postpones it
// with a growing wait (1 s, 2 s, 4 s ... at most 5 minutes) and tries again, forever.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "account/withdrawal_mail.h"
#include "app/relay/request_store.h"

namespace app::relay {

class Mailer {
 public:
  static constexpr int64_t kMaxBackoffSeconds = 300;
  // A claim outlasts the longest send, so no other relay takes a request being mailed.
  static constexpr int64_t kLeaseSeconds = 3 * platform::SmtpClient::kDefaultTimeoutSeconds;

  Mailer(RequestStore& store, account::WithdrawalMail mail);
  ~Mailer();

  // Starts and stops the thread; Stop waits for a send in progress.
  void Start();
  void Stop();
  // A request was stored: look now instead of at the next poll.
  void Wake();

  // The wait before the try after `attempts` failed ones.
  static int64_t Backoff(int attempts);

 private:
  void Loop();
  // Sends the due requests; false when there were none.
  bool MailDue();
  void MailOne(const StoredRequest& stored);

  RequestStore& store_;
  account::WithdrawalMail mail_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace app::relay
