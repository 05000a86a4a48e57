/*
 * Answers sign-in requests from a JSON accounts file. No request calls back directly: it reads the
 * file, queues a closure in due_, and Update runs the queue on the frame loop. Update looks for
 * revocations first, so one found there is delivered in the same turn. Only accounts handed out by
 * a login are watched for revocation, and the file is read for that only when its write time has
 * changed.
 */
#include "platform/services/local_account_provider.h"

#include <algorithm>

#include "platform/util/files.h"
#include "platform/util/json.h"
#include "platform/util/log.h"

namespace platform {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;
constexpr const char* kRevokedResult = "credentialRevoked";

// The whole name must match, so an empty or misspelt state gives nullopt and ReadAccounts skips
// the entry.
std::optional<CredentialState> StateNamed(const std::string& name) {
  for (auto s : {CredentialState::Revoked, CredentialState::Authorized, CredentialState::NotFound,
                 CredentialState::Transferred})
    if (name == ToString(s)) return s;
  return std::nullopt;
}

// A missing key and a value of another type both read as "", so a userId written as a number
// counts as absent.
std::string Field(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

// A file that is missing gives a fixed default time, so creating or deleting it later shows up as
// a change.
std::filesystem::file_time_type LastWrite(const std::filesystem::path& file) {
  std::error_code error;
  auto time = std::filesystem::last_write_time(file, error);
  return error ? std::filesystem::file_time_type{} : time;
}

}  // namespace

// seenWrite_ is computed from the member file_, which is declared earlier and so already set; the
// parameter has been moved from by then. The file as it stands now counts as seen.
LocalAccountProvider::LocalAccountProvider(std::filesystem::path file)
    : file_(std::move(file)), seenWrite_(LastWrite(file_)) {}

void LocalAccountProvider::Update() {
  CheckRevocations();
  // The queue is emptied before it runs because a callback may make a new request, and adding to
  // the vector being walked would invalidate the loop. That new answer waits for the next Update.
  auto due = std::move(due_);
  due_.clear();
  for (auto& answer : due) answer();
}

void LocalAccountProvider::SetRevokedCallback(std::function<void(const std::string&)> onRevoked) {
  onRevoked_ = std::move(onRevoked);
}

Result<std::vector<LocalAccountProvider::Account>> LocalAccountProvider::ReadAccounts() const {
  std::error_code error;
  // No file means an empty list, not a failure: GetCredentialState then answers NotFound, and
  // Login ends as "Canceled".
  if (!std::filesystem::exists(file_, error)) return std::vector<Account>{};
  auto bytes = files::ReadBytes(file_, kMaxFileBytes);
  if (!bytes) return Fail(bytes.error());
  auto doc =
      ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!doc) return Fail(doc.error());
  if (!doc->is_object() || !doc->contains("accounts") || !(*doc)["accounts"].is_array())
    return Fail("it has no \"accounts\" list");
  std::vector<Account> accounts;
  for (const auto& entry : (*doc)["accounts"]) {
    if (!entry.is_object()) continue;
    Account account;
    account.credential = {Field(entry, "userId"), true, Field(entry, "fullName"),
                          Field(entry, "email")};
    auto state = StateNamed(Field(entry, "state"));
    if (account.credential.userId.empty() || !state) {
      log::Warning("Sign-in: skipped an account without a user id or a known state in " +
                   file_.filename().string());
      continue;
    }
    account.state = *state;
    auto remembered = entry.find("remembered");
    // Only a JSON true counts; 1 or "true" leaves the account not remembered.
    account.remembered = remembered != entry.end() && remembered->is_boolean() && bool(*remembered);
    accounts.push_back(std::move(account));
  }
  return accounts;
}

// On failure the caller must return without queuing anything, or the request would be answered
// twice.
Result<std::vector<LocalAccountProvider::Account>> LocalAccountProvider::ReadAccountsOrAnswer(
    const OnError& onError) {
  auto accounts = ReadAccounts();
  if (!accounts)
    due_.push_back([onError, why = accounts.error()] {
      onError({"Failed", "the accounts file cannot be read: " + why});
    });
  return accounts;
}

void LocalAccountProvider::GetCredentialState(const std::string& userId,
                                              std::function<void(CredentialState)> onState,
                                              OnError onError) {
  auto accounts = ReadAccountsOrAnswer(onError);
  if (!accounts) return;
  auto it = std::find_if(accounts->begin(), accounts->end(),
                         [&](const Account& a) { return a.credential.userId == userId; });
  CredentialState state = it == accounts->end() ? CredentialState::NotFound : it->state;
  due_.push_back([onState, state] { onState(state); });
}

void LocalAccountProvider::Answer(bool rememberedOnly,
                                  std::function<void(const std::optional<Credential>&)> onAnswer,
                                  OnError onError) {
  auto accounts = ReadAccountsOrAnswer(onError);
  if (!accounts) return;
  std::optional<Credential> credential;
  // The first match in file order wins. Given a revoked account, an authorised one not remembered
  // and an authorised one remembered, Login takes the second and QuickLogin the third.
  for (const auto& a : *accounts)
    if (a.state == CredentialState::Authorized && (a.remembered || !rememberedOnly)) {
      credential = a.credential;
      handedOut_.push_back(a.credential.userId);
      break;
    }
  due_.push_back([onAnswer, credential] { onAnswer(credential); });
}

void LocalAccountProvider::QuickLogin(
    std::function<void(const std::optional<Credential>&)> onAnswer, OnError onError) {
  Answer(true, std::move(onAnswer), std::move(onError));
}

void LocalAccountProvider::Login(std::function<void(const Credential&)> onCredential,
                                 OnError onError) {
  Answer(
      false,
      [onCredential, onError](const std::optional<Credential>& credential) {
        if (credential)
          onCredential(*credential);
        else
          onError({"Canceled", "no account to sign in with"});
      },
      onError);
}

void LocalAccountProvider::CheckRevocations() {
  auto written = LastWrite(file_);
  if (written == seenWrite_) return;
  // Marked as seen before the returns below, so one version of the file is examined once and not
  // on every frame.
  seenWrite_ = written;
  if (handedOut_.empty() || !onRevoked_) return;
  auto accounts = ReadAccounts();
  if (!accounts) return;
  for (const auto& a : *accounts) {
    auto it = std::find(handedOut_.begin(), handedOut_.end(), a.credential.userId);
    if (it == handedOut_.end() || a.state != CredentialState::Revoked) continue;
    handedOut_.erase(it);
    // The callback is copied into the closure, so replacing it before delivery does not affect
    // this call.
    due_.push_back([callback = onRevoked_] { callback(kRevokedResult); });
  }
}

}  // namespace platform
