#pragma once
// The withdrawal request that has not been accepted yet. It is stored before anything is sent,
// so a failed send, a kill or a restart resends the same id instead of making a second request:
// the mail server or relay can then recognise a repeat and no balance is requested twice.
#include <functional>
#include <optional>
#include <string>

namespace account {

struct PendingWithdraw {
  static constexpr const char* kIdKey = "PendingWithdrawId";
  static constexpr const char* kAddressKey = "PendingWithdrawAddress";
  static constexpr const char* kBalanceKey = "PendingWithdrawBalance";
  static constexpr const char* kMoneyKey = "PendingWithdrawMoney";
  // Appended to a key whose damaged value was kept aside before a new request was stored.
  static constexpr const char* kUnreadableSuffix = ".unreadable";

  std::string id;         // 32 lowercase hexadecimal characters
  std::string address;    // the typed payment-service address
  std::string balance;    // the requested balance, as written after "Money: $"
  std::string moneyText;  // the money text of that balance

  // The stored request; nullopt when there is none, or (warned about) when it is damaged (an id
  // that is not 32 lowercase hex characters, a balance that is not a positive number, an address
  // or money text that is empty or too long to send).
  static std::optional<PendingWithdraw> Load();
  // Stores a new request for `address` over the wallet's balance in one transaction and returns
  // it; a damaged stored request is first kept aside under its keys + kUnreadableSuffix. nullopt
  // when the system's random source fails.
  static std::optional<PendingWithdraw> Begin(const std::string& address);
  // The request was accepted: in one transaction, the requested balance leaves the wallet (what
  // was earned meanwhile stays) and the request is cleared.
  void Accept() const;
  // The request was refused for good: it is cleared, and the balance stays.
  static void Clear();

  // The mail's Message-ID (without angle brackets): "withdraw-<id>@game-hub".
  std::string MessageId() const;
  // The requested balance as a number.
  float Balance() const;
};

// What became of one send of a pending request.
struct WithdrawOutcome {
  enum class Kind {
    Accepted,  // the mail server took the mail, or the relay stored the request
    Refused,   // the relay will never take it; `reason` says why
    Failed,    // no answer, or a passing trouble: send the same request again later
  };
  Kind kind = Kind::Failed;
  std::string reason;  // for the player and the log; never holds a secret
};

// Sends a pending request with the player's sign-in e-mail ("null" when none); the outcome
// comes back on the frame loop at the start of a later frame.
using WithdrawSender = std::function<void(const PendingWithdraw&, const std::string& playerEmail,
                                          std::function<void(WithdrawOutcome)> done)>;

}  // namespace account
