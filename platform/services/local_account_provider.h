#pragma once
// The desktop's stand-in for the platform account sign-in: accounts listed in a JSON file in the
// data folder, read afresh by every request, so a tester edits the file to play the platform.
//
//   {"accounts": [{"userId": "001.ada", "fullName": "Ada Lovelace", "email": "ada@example.com",
//                  "state": "Authorized", "remembered": true}]}
//
// state: "Authorized", "Revoked", "NotFound" or "Transferred" (an id not in the file is NotFound).
// Quick login answers with the first authorised account that this device remembers, else with
// none; the interactive login signs in with the first authorised account, or fails as
// "Canceled" when there is none. When the file changes and an account handed out in this run is
// now revoked, the revoked callback runs. Answers come in the next Update, as a platform's would.
#include <filesystem>
#include <vector>

#include "platform/services/sign_in_service.h"
#include "platform/util/result.h"

namespace platform {

class LocalAccountProvider : public SignInService {
 public:
  static constexpr const char* kFileName = "accounts.json";

  explicit LocalAccountProvider(std::filesystem::path file);

  void Update() override;
  void SetRevokedCallback(std::function<void(const std::string&)> onRevoked) override;
  void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                          OnError onError) override;
  void QuickLogin(std::function<void(const std::optional<Credential>&)> onAnswer,
                  OnError onError) override;
  void Login(std::function<void(const Credential&)> onCredential, OnError onError) override;

 private:
  struct Account {
    Credential credential;
    CredentialState state = CredentialState::NotFound;
    bool remembered = false;
  };
  // The listed accounts; a failure saying why when the file exists but cannot be read.
  Result<std::vector<Account>> ReadAccounts() const;
  // The accounts, or a failure whose error answer is already queued for `onError`.
  Result<std::vector<Account>> ReadAccountsOrAnswer(const OnError& onError);
  // Answers with the first authorised account (remembered only, when asked), or runs onError.
  void Answer(bool rememberedOnly, std::function<void(const std::optional<Credential>&)> onAnswer,
              OnError onError);
  void CheckRevocations();

  std::filesystem::path file_;
  std::vector<std::function<void()>> due_;
  std::function<void(const std::string&)> onRevoked_;
  std::vector<std::string> handedOut_;
  std::filesystem::file_time_type seenWrite_{};
};

}  // namespace platform
