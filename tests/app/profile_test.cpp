// The profile end to end: the hub's tile opens it, sign-in with the desktop's accounts file fills
// the name and keeps it across starts, and every button on both windows can be tapped.
#include <fstream>

#include "tests/app/hub_runner.h"

namespace {

constexpr const char* kAccounts =
    R"({"accounts": [{"userId": "001.ada", "fullName": "Ada Lovelace",
                      "email": "ada@example.com", "state": "Authorized"}]})";

class ProfileTest : public test::HubTest {
 protected:
  ProfileTest() {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "accounts.json") << kAccounts;
  }
};

TEST_F(ProfileTest, SignInFillsTheNameAndEveryButtonCanBeTapped) {
  std::string first = Script(R"(
tap ProfileButton
wait 0.5
expect-text Name You
expect-text LevelText Level 1
expect-text StarsText 0/30
expect-all-tappable ProfileUiRt
tap SignInWithAppleButtonPressed
frames 3
expect-text Name Ada Lovelace
expect-active HubCanvas
screenshot )" + (dir / "profile.png").string() + R"(
tap ShowWithdrawUi
wait 0.5
expect-text WithdrawBalance $0
expect-inactive EnterYourEmail
expect-all-tappable WithdrawUiRt
screenshot )" + (dir / "withdraw.png").string() + R"(
tap HideWithdrawUi
wait 0.5
expect-inactive WithdrawUiRt
tap HideProfileUi
wait 0.5
expect-inactive ProfileUiRt
expect-tappable ProfileButton
)");
  ASSERT_EQ(Hub("--headless --fast --scene 1 --size 540x960 --script " + first, "HUB_SIGN_IN=local"),
            0)
      << errors;
  ExpectPicture(dir / "profile.png", "profile");
  ExpectPicture(dir / "withdraw.png", "withdraw");

  // The next start checks the stored account and keeps the name; without the service the button
  // is gone.
  std::string again = Script("tap ProfileButton\nwait 0.5\nexpect-text Name Ada Lovelace\n"
                             "expect-active SignInWithAppleButtonPressed\n");
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + again, "HUB_SIGN_IN=local"), 0)
      << errors;
  std::string off = Script("tap ProfileButton\nwait 0.5\nexpect-text Name Ada Lovelace\n"
                           "expect-inactive SignInWithAppleButtonPressed\n");
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + off), 0) << errors;
}

}  // namespace
