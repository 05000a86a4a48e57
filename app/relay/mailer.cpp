#include "app/relay/mailer.h"

#include <algorithm>

#include "platform/util/log.h"

namespace app::relay {
namespace {

// Other relays sharing the store add requests too, and postponed ones come due: look this often.
constexpr auto kPoll = std::chrono::seconds(1);
constexpr int kClaimBatch = 16;

}  // namespace

Mailer::Mailer(RequestStore& store, account::WithdrawalMail mail)
    : store_(store), mail_(std::move(mail)) {}

Mailer::~Mailer() { Stop(); }

void Mailer::Start() {
  thread_ = std::thread([this] { Loop(); });
}

void Mailer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Mailer::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

int64_t Mailer::Backoff(int attempts) {
  return std::min<int64_t>(kMaxBackoffSeconds, int64_t(1) << std::clamp(attempts - 1, 0, 16));
}

void Mailer::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    woken_ = false;
    lock.unlock();
    bool mailed = MailDue();
    lock.lock();
    if (!mailed) wake_.wait_for(lock, kPoll, [&] { return stopping_ || woken_; });
  }
}

bool Mailer::MailDue() {
  auto due = store_.ClaimDue(UnixNow(), kLeaseSeconds, kClaimBatch);
  if (!due) {
    platform::log::Warning("Relay: the store cannot be read for mailing: " + due.error());
    return false;
  }
  for (const auto& stored : *due) MailOne(stored);
  return !due->empty();
}

void Mailer::MailOne(const StoredRequest& stored) {
  const Withdrawal& request = stored.request;
  account::PendingWithdraw mail{.id = request.id,
                                .address = request.address,
                                .balance = request.balance,
                                .moneyText = request.moneyText};
  if (auto sent = mail_.SendNow(mail, request.playerEmail); !sent) {
    // Released before it is told, so a relay stopped after this line leaves no claim behind.
    int64_t wait = Backoff(stored.attempts);
    if (auto postponed = store_.Postpone(request.id, UnixNow() + wait, sent.error()); !postponed)
      platform::log::Warning("Relay: request " + request.id +
                             " cannot be postponed: " + postponed.error());
    platform::log::Warning("Relay: mail of request " + request.id + " failed (try " +
                           std::to_string(stored.attempts) + "): " + sent.error() +
                           "; next try in " + std::to_string(wait) + " s");
    return;
  }
  // The mail is out: a store that fails now leaves the claim to expire and the request to be
  // mailed again, which the desk sees by its Message-ID.
  if (auto marked = store_.MarkSent(request.id, UnixNow()))
    platform::log::Info("Relay: request " + request.id + " mailed");
  else
    platform::log::Warning("Relay: request " + request.id +
                           " mailed but not marked sent: " + marked.error());
}

}  // namespace app::relay
