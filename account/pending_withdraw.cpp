#include "account/pending_withdraw.h"

#include <algorithm>
#include <array>

#include "account/email_address.h"
#include "account/withdraw_request.h"
#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "platform/util/codec.h"
#include "platform/util/format.h"
#include "platform/util/log.h"

namespace account {

using namespace platform;

namespace {

constexpr size_t kIdBytes = 16;
// Far above a real money text (24 characters), far below what the relay takes in one request.
constexpr size_t kMaxMoneyTextLength = 512;
constexpr std::array<const char*, 4> kKeys{PendingWithdraw::kIdKey, PendingWithdraw::kAddressKey,
                                           PendingWithdraw::kBalanceKey,
                                           PendingWithdraw::kMoneyKey};

bool IsId(const std::string& id) {
  return id.size() == 2 * kIdBytes && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool AnyStored() {
  return std::any_of(kKeys.begin(), kKeys.end(),
                     [](const char* key) { return Prefs::HasKey(key); });
}

}  // namespace

std::optional<PendingWithdraw> PendingWithdraw::Load() {
  if (!AnyStored()) return std::nullopt;
  PendingWithdraw request{Prefs::GetString(kIdKey), Prefs::GetString(kAddressKey),
                          Prefs::GetString(kBalanceKey), Prefs::GetString(kMoneyKey)};
  float balance = 0;
  if (!IsId(request.id) || request.address.empty() ||
      request.address.size() > email_address::kMaxLength || request.moneyText.empty() ||
      request.moneyText.size() > kMaxMoneyTextLength || !ParseFloat(request.balance, balance) ||
      !(balance > 0)) {
    log::Warning("Withdraw: the stored pending request is damaged; a new one replaces it");
    return std::nullopt;
  }
  return request;
}

std::optional<PendingWithdraw> PendingWithdraw::Begin(const std::string& address) {
  auto id = codec::RandomHex(kIdBytes);
  if (!id) return std::nullopt;
  const float balance = core::MainManager::Money();
  PendingWithdraw request{*id, address, FormatGeneral(balance),
                          Prefs::GetString(core::MainManager::kMoneyKey, "null")};
  Prefs::Atomically([&] {
    for (const char* key : kKeys)
      if (Prefs::HasKey(key))
        Prefs::SetString(std::string(key) + kUnreadableSuffix, Prefs::GetString(key));
    Prefs::SetString(kIdKey, request.id);
    Prefs::SetString(kAddressKey, request.address);
    Prefs::SetString(kBalanceKey, request.balance);
    Prefs::SetString(kMoneyKey, request.moneyText);
  });
  return request;
}

void PendingWithdraw::Accept() const {
  Prefs::Atomically([&] {
    core::MainManager::SetMoney(std::max(0.0f, core::MainManager::Money() - Balance()));
    Clear();
  });
}

void PendingWithdraw::Clear() {
  Prefs::Atomically([] {
    for (const char* key : kKeys) Prefs::DeleteKey(key);
  });
}

std::string PendingWithdraw::MessageId() const { return withdraw_request::MessageId(id); }

float PendingWithdraw::Balance() const {
  float value = 0;
  ParseFloat(balance, value);
  return value;
}

}  // namespace account
