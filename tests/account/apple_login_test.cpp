#include "account/apple_login.h"

#include <gtest/gtest.h>

#include "platform/store/prefs.h"
#include "platform/util/log.h"
#include "tests/account/profile_fixture.h"

using namespace platform;
using namespace account;

namespace {

// A sign-in service that answers as the test says, in the next per-frame turn.
struct FakeService : SignInService {
  // Values are read when an answer is given, not when it is asked for, so a test can change them
  // in between. `login` must be set before a login that is to succeed; `error` replaces the answer
  // of all three requests.
  struct Script {
    CredentialState state = CredentialState::Authorized;
    std::optional<Credential> quick;
    std::optional<Credential> login;
    std::optional<SignInError> error;
    std::vector<std::string> asked;
    std::function<void(const std::string&)> onRevoked;
  };
  explicit FakeService(Script& s) : script(s) {}
  void Update() override {
    // The queue is moved out first because an answer may send a new request, which would change
    // the vector under the loop. Such a request waits for the next Update.
    auto due = std::move(pending);
    pending.clear();
    for (auto& f : due) f();
  }
  void SetRevokedCallback(std::function<void(const std::string&)> f) override {
    script.onRevoked = std::move(f);
  }
  void GetCredentialState(const std::string& id, std::function<void(CredentialState)> onState,
                          OnError onError) override {
    script.asked.push_back("state " + id);
    Answer([=, this] { onState(script.state); }, onError);
  }
  void QuickLogin(std::function<void(const std::optional<Credential>&)> onAnswer,
                  OnError onError) override {
    script.asked.push_back("quick");
    Answer([=, this] { onAnswer(script.quick); }, onError);
  }
  void Login(std::function<void(const Credential&)> onCredential, OnError onError) override {
    script.asked.push_back("login");
    Answer([=, this] { onCredential(*script.login); }, onError);
  }
  void Answer(std::function<void()> ok, OnError onError) {
    pending.push_back([=, this] { script.error ? onError(*script.error) : ok(); });
  }
  Script& script;
  std::vector<std::function<void()>> pending;
};

class AppleLoginTest : public test::ProfileTest {
 protected:
  AppleLoginTest() {
    engine.scenes().Register(2, "Game", [](Scene&) {});
    SignInService::Provide([this] { return std::make_unique<FakeService>(script); });
  }
  // Starts a scene that holds the sign-in object (not the hub), runs its first frames.
  AppleLogin& StartElsewhere() {
    engine.scenes().LoadNow(2);
    auto& login = GameObject::Create("AppleLogin").AddComponent<AppleLogin>();
    Frames(3);
    return login;
  }
  // A player who stays on the sign-in scene (a stored, revoked account) presses the button and
  // signs in with `credential`; returns the scene shown afterwards.
  int SignInWith(const Credential& credential) {
    // The revoked check removes this id and keeps the object on scene 2. With no stored id it
    // would try a quick login and, given an empty answer, leave for the hub before the button is
    // pressed.
    Prefs::SetString("AppleUserId", "000.gone");
    script.state = CredentialState::Revoked;
    AppleLogin& login = StartElsewhere();
    script.login = credential;
    login.SignInWithAppleButtonPressed();
    // Otherwise the hub's check would hear Revoked and remove the id that was just stored.
    script.state = CredentialState::Authorized;  // what the hub's check then hears
    Frames(2);
    return engine.scenes().activeIndex();
  }
  static Credential Account(const std::string& id, const std::string& name,
                            const std::string& email) {
    return {id, true, name, email};
  }
  FakeService::Script script;
};

TEST_F(AppleLoginTest, AQuickLoginWithoutACredentialStillLoadsTheHubAndStoresNothing) {
  StartElsewhere();
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  // The hub's own sign-in object asks once more and stays: the hub never loads itself again.
  Frames(10);
  // One request comes from scene 2 and one from the hub; another hub load within the ten frames
  // would add a third.
  EXPECT_EQ(script.asked, (std::vector<std::string>{"quick", "quick"}));
  for (const char* key : {"AppleUserId", "PlayerName", "PlayerEmail"})
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(AppleLoginTest, AQuickLoginWithAnAccountStoresItAndLoadsTheHub) {
  script.quick = Account("001.ada", "Ada Lovelace", "ada@example.com");
  StartElsewhere();
  EXPECT_EQ(Prefs::GetString("AppleUserId"), "001.ada");
  EXPECT_EQ(Prefs::GetString("PlayerName"), "Ada Lovelace");
  EXPECT_EQ(Prefs::GetString("PlayerEmail"), "ada@example.com");
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
}

TEST_F(AppleLoginTest, AStoredIdIsCheckedAndForgottenWhenRevokedOrUnknown) {
  const std::pair<CredentialState, int> cases[] = {{CredentialState::Revoked, 2},
                                                   {CredentialState::NotFound, 2},
                                                   {CredentialState::Transferred, 2},
                                                   {CredentialState::Authorized, 1}};
  // Each pass stores the id again, since a pass with a revoked or unknown one removes it. Only the
  // first request is compared because the hub, reached when authorized, asks again.
  for (auto [state, sceneAfter] : cases) {
    script.state = state;
    script.asked.clear();
    Prefs::SetString("AppleUserId", "001.ada");
    StartElsewhere();
    ASSERT_FALSE(script.asked.empty());
    EXPECT_EQ(script.asked[0], "state 001.ada") << ToString(state);
    EXPECT_EQ(engine.scenes().activeIndex(), sceneAfter) << ToString(state);
    // A transferred account stays on scene 2 as well but keeps its id, so staying and forgetting
    // are separate results.
    bool forgotten = state == CredentialState::Revoked || state == CredentialState::NotFound;
    EXPECT_EQ(Prefs::HasKey("AppleUserId"), !forgotten) << ToString(state);
  }
}

TEST_F(AppleLoginTest, ASecondAccountKeepsTheFirstNameAndEmail) {
  ASSERT_EQ(SignInWith(Account("001.ada", "Ada Lovelace", "ada@example.com")), 1);
  SignInWith(Account("002.bob", "Bob Stone", "bob@example.com"));
  EXPECT_EQ(Prefs::GetString("AppleUserId"), "002.bob");
  EXPECT_EQ(Prefs::GetString("PlayerName"), "Ada Lovelace");
  EXPECT_EQ(Prefs::GetString("PlayerEmail"), "ada@example.com");
}

TEST_F(AppleLoginTest, AnEmptyEmailOrNameLeavesTheFieldOpenForALaterSignIn) {
  SignInWith(Account("001.ada", "", ""));
  // The default "unset" does not come back, so the key exists with an empty text. The next sign-in
  // must still count that as not given.
  EXPECT_EQ(Prefs::GetString("PlayerEmail", "unset"), "");
  EXPECT_EQ(Prefs::GetString("PlayerName", "You"), "You");
  SignInWith(Account("001.ada", "Ada Lovelace", "ada@example.com"));
  EXPECT_EQ(Prefs::GetString("PlayerEmail"), "ada@example.com");
  EXPECT_EQ(Prefs::GetString("PlayerName"), "Ada Lovelace");
}

TEST_F(AppleLoginTest, FailuresAreWarningsAndThePlayerStays) {
  script.error = SignInError{"Canceled", "the player closed the sheet"};
  log::Capture log;
  // With no stored id the start takes the quick login and the button the normal one, so the same
  // error is reported twice, in different words.
  AppleLogin& login = StartElsewhere();
  login.SignInWithAppleButtonPressed();
  Frames(2);
  EXPECT_EQ(log.Count("Quick Login Failed Canceled the player closed the sheet"), 1);
  EXPECT_EQ(log.Count("Sign in with Apple failed Canceled the player closed the sheet"), 1);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
  EXPECT_FALSE(Prefs::HasKey("AppleUserId"));
}

TEST_F(AppleLoginTest, ARevokedCallbackForgetsTheId) {
  Prefs::SetString("AppleUserId", "001.ada");
  // This state keeps both the id and the scene, so only the callback can be what removes the id
  // below.
  script.state = CredentialState::Transferred;
  StartElsewhere();
  ASSERT_TRUE(script.onRevoked);
  script.onRevoked("credentialRevoked");
  EXPECT_FALSE(Prefs::HasKey("AppleUserId"));
}

TEST_F(AppleLoginTest, InTheHubASignInRefreshesTheProfileInsteadOfReloadingIt) {
  script.quick = Account("001.ada", "Ada Lovelace", "ada@example.com");
  ProfileUi& profile = OpenHub();
  Frames(3);
  EXPECT_EQ(profile.Name->text(), "Ada Lovelace");
  // A second hub load would find the stored id and add a state request to this list.
  EXPECT_EQ(script.asked, std::vector<std::string>{"quick"});  // the hub did not load again
  profile.ShowProfileUi();
  Frames(1);
  EXPECT_NE(FindObject("SignInWithAppleButtonPressed"), nullptr);
}

TEST_F(AppleLoginTest, WithoutTheServiceTheButtonHides) {
  // Taken away before the hub builds its sign-in object. Finding the withdraw button below shows
  // that the window is there and only the sign-in button is missing.
  SignInService::Provide(nullptr);
  ProfileUi& profile = OpenHub();
  profile.ShowProfileUi();
  Frames(20);
  EXPECT_EQ(FindObject("SignInWithAppleButtonPressed"), nullptr);
  EXPECT_NE(FindObject("ShowWithdrawUi"), nullptr);
}

}  // namespace
