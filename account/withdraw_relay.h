#pragma once
// The payout relay: the app posts its pending withdrawal request as JSON, and the relay stores
// it and mails the desk, so no mail password ships in the app. Deployment settings:
//
//   HUB_PAYOUT_RELAY          the relay's base URL: https://..., or http:// to a loopback address
//   HUB_PAYOUT_RELAY_CA_FILE  optional: a PEM file of one more certificate authority to trust
// When HUB_PAYOUT_RELAY is set, requests go to the relay instead of by mail.
#include <optional>
#include <string>

#include "account/pending_withdraw.h"
#include "platform/services/http_client.h"
#include "platform/util/app_settings.h"

namespace account {

struct WithdrawRelay {
  // The longest base URL taken, in characters.
  static constexpr size_t kMaxUrlLength = 2048;
  // The longest refusal reason shown to the player, in characters.
  static constexpr size_t kMaxReasonLength = 120;

  std::string baseUrl;  // without a trailing "/"
  std::string caFile;

  // The settings when HUB_PAYOUT_RELAY is set and sound; nullopt when it is not set; a failure
  // naming the bad setting (never echoing its value).
  static platform::Result<std::optional<WithdrawRelay>> FromSettings(
      const platform::AppSettings& settings);

  // The JSON posted for `request`: id, address, balance, moneyText and playerEmail, all strings.
  static std::string RequestJson(const PendingWithdraw& request, const std::string& playerEmail);
  // What an answer to the post means: 2xx Accepted, 400 Refused with the relay's reason,
  // anything else (or no answer) Failed.
  static WithdrawOutcome OutcomeOf(const platform::Result<platform::HttpAnswer>& answer);

  // Posts `request` to <base>/withdrawals off the frame loop; `done` gets its outcome.
  void Send(const PendingWithdraw& request, const std::string& playerEmail,
            std::function<void(WithdrawOutcome)> done) const;
};

// Success when the relay settings are sound or absent, else the message to stop the app with.
platform::Result<> CheckWithdrawRelay(const platform::AppSettings& settings);

}  // namespace account
