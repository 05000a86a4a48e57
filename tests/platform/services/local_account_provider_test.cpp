/*
 * Checks a sign-in provider that answers from a JSON accounts file. Requests give no answer until
 * Update runs, and Update also notices a changed file and reports a revoked account. Round makes
 * the three requests, runs one Update and returns the answers as text in the order of the
 * requests, so a test can compare a whole exchange at once.
 */
#include "platform/services/local_account_provider.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/util/log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class LocalAccountProviderTest : public ::testing::Test {
 protected:
  LocalAccountProviderTest() {
    log::SetQuiet(true);
    fs::create_directories(dir);
  }
  ~LocalAccountProviderTest() override { fs::remove_all(dir); }

  void Write(const std::string& json) {
    std::ofstream(file) << json;
    // A distinct write time, as a later edit by hand would have.
    static int edits = 0;
    // The counter runs on across tests, each write lying a further second ahead, so two quick
    // writes differ even where file times are coarse.
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++edits));
  }
  // The answers of one round: state of `id`, quick login, interactive login.
  std::vector<std::string> Round(LocalAccountProvider& provider, const std::string& id) {
    std::vector<std::string> answers;
    auto error = [&](const SignInError& e) { answers.push_back("error " + e.code); };
    provider.GetCredentialState(
        id, [&](CredentialState s) { answers.push_back(ToString(s)); }, error);
    provider.QuickLogin(
        [&](const std::optional<Credential>& c) {
          answers.push_back(c ? "quick " + c->userId + " " + c->fullName + " " + c->email
                              : "quick none");
        },
        error);
    provider.Login([&](const Credential& c) { answers.push_back("login " + c.userId); }, error);
    EXPECT_TRUE(answers.empty()) << "answers come in the next turn";
    // The callbacks hold references to locals of this method, so the answers must be delivered
    // before it returns.
    provider.Update();
    return answers;
  }

  // Declared before the file path, which is built from it; both are ready when the constructor
  // body creates the folder.
  fs::path dir = fs::temp_directory_path() / ("accounts_test_" + std::to_string(::getpid()));
  fs::path file = dir / LocalAccountProvider::kFileName;
};

TEST_F(LocalAccountProviderTest, AnswersFromTheAccountsFile) {
  Write(R"({"accounts": [
    {"userId": "001.old", "fullName": "Old", "email": "", "state": "Revoked", "remembered": true},
    {"userId": "002.ada", "fullName": "Ada Lovelace", "email": "ada@example.com",
     "state": "Authorized"},
    {"userId": "003.bob", "fullName": "Bob", "email": "bob@example.com", "state": "Authorized",
     "remembered": true},
    {"userId": "", "state": "Authorized"},
    {"userId": "004.odd", "state": "Sleepy"}]})");
  LocalAccountProvider provider(file);
  // Quick login takes the first account that is both authorized and remembered, so it skips the
  // revoked one and Ada. Login needs only an authorized account and takes Ada, who comes first.
  EXPECT_EQ(
      Round(provider, "001.old"),
      (std::vector<std::string>{"Revoked", "quick 003.bob Bob bob@example.com", "login 002.ada"}));
  EXPECT_EQ(Round(provider, "002.ada")[0], "Authorized");
  // The entry exists, but its unknown state makes it count as absent, and it does not spoil the
  // rest of the file.
  EXPECT_EQ(Round(provider, "004.odd")[0], "NotFound");
  EXPECT_EQ(Round(provider, "009.who")[0], "NotFound");
}

TEST_F(LocalAccountProviderTest, WithoutAccountsQuickLoginFindsNoneAndLoginIsCanceled) {
  // Nothing was written, so the file is missing; that means no accounts, not an error.
  LocalAccountProvider provider(file);
  EXPECT_EQ(Round(provider, "001.ada"),
            (std::vector<std::string>{"NotFound", "quick none", "error Canceled"}));
}

TEST_F(LocalAccountProviderTest, AnUnreadableFileAnswersWithErrors) {
  // Broken JSON, an object without the accounts list, and a list where an object belongs. Each of
  // the three requests reports the failure for itself.
  for (const char* text : {"{not json", R"({"users": []})", "[1, 2]"}) {
    Write(text);
    LocalAccountProvider provider(file);
    EXPECT_EQ(Round(provider, "001.ada"),
              (std::vector<std::string>{"error Failed", "error Failed", "error Failed"}))
        << text;
  }
}

TEST_F(LocalAccountProviderTest, RevokingAHandedOutAccountInTheFileRaisesTheCallbackOnce) {
  Write(R"({"accounts": [{"userId": "002.ada", "state": "Authorized"}]})");
  LocalAccountProvider provider(file);
  std::vector<std::string> revoked;
  provider.SetRevokedCallback([&](const std::string& result) { revoked.push_back(result); });
  // The login in this round hands out the account, which the revocation below depends on.
  Round(provider, "002.ada");
  Write(R"({"accounts": [{"userId": "002.ada", "state": "Revoked"}]})");
  provider.Update();
  // The file still says revoked here, but the change has been reported already.
  provider.Update();
  EXPECT_EQ(revoked, std::vector<std::string>{"credentialRevoked"});
}

}  // namespace
