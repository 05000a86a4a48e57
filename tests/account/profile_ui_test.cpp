#include "account/profile_ui.h"

#include <gtest/gtest.h>

#include <fstream>

#include "account/pending_withdraw.h"
#include "account/withdraw_request.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"
#include "tests/account/profile_fixture.h"

using namespace platform;
using namespace account;

namespace {

TEST(ProfileUiEmail, MatchesTheWholeAddressByThePattern) {
  struct Case {
    const char* address;
    bool valid;
  };
  // The number rows show that 255 is the top of an address part and that leading zeros pass, as in
  // 007. A last part of four letters is taken, while one or six letters are refused. The row with
  // a second line after a valid address fails only if the whole text is matched, not just its
  // first line.
  const Case cases[] = {
      {"a@example.com", true},   // a single letter before "@"
      {"1@example.com", false},  // a single character that is not a letter
      {"jo@example.com", true},
      {"jo@e.com", false},  // a one-character label
      {"jo@mail.e.com", false},
      {"jo@9mail.com", false},           // a label starting with a digit
      {"jo.ann.lee@example.com", true},  // dotted names
      {"jo-ann@my-mail.example.org", true},
      {"Jo.Ann@Example.COM", true},  // capitals
      {"jo@255.0.10.199", true},
      {"jo@007.1.1.1", true},
      {"jo@256.0.10.199", false},
      {"jo@10.0.0.256", false},
      {"jo@example.museum", false},  // a five-letter last part
      {"jo@example.info", true},
      {"jo@example.c", false},
      {"jo@example.com\n", false},  // CR or LF anywhere
      {"jo\r\n@example.com", false},
      {"jo@exa\rmple.com", false},
      {"jo@example.com\nBcc: x@y.com", false},
      {"jo@exämple.com", false},  // \w is ASCII only
      {"jo@@example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileUi::IsEmail(c.address), c.valid) << c.address;
  // Pins the length of the pattern, so an edit that adds or drops a character fails even when the
  // rows above still pass.
  EXPECT_EQ(std::string(ProfileUi::MatchEmailPattern).size(), 245u);
}

// Texts that made a backtracking matcher take seconds to minutes: each is answered (false)
// without hanging. bench/ measures the time.
TEST(ProfileUiEmail, TheWorstTypedTextsAreAnsweredAtOnce) {
  std::string labels;
  for (int i = 0; i < 27; ++i) labels += "aaaaaaaa.";
  const std::string cases[] = {
      "jo@" + labels.substr(0, 9 * 9) + "a!",
      "jo@" + labels.substr(0, 10 * 9) + "a!",
      ("jo@" + labels).substr(0, 252) + "a!",
      std::string(80000, 'a') + "@" + std::string(80000, 'a') + "!",
  };
  for (const auto& text : cases) EXPECT_FALSE(ProfileUi::IsEmail(text)) << text.size();
  EXPECT_TRUE(ProfileUi::IsEmail("jo@" + labels.substr(0, 9 * 9) + "com"));
}

TEST(ProfileUiBody, HoldsTheSixLinesWithoutATrailingLineFeed) {
  // The third and fifth lines hold a single space, not nothing. The last two arguments go into the
  // text as given, so "null" is printed as a word.
  EXPECT_EQ(withdraw_request::Body("jo@example.com", 12.5f, "null", "QUJD"),
            "Paypal email: jo@example.com\nMoney: $12.5\n \nFB email: null\n \n"
            "Encrypted Money: QUJD");
}

class ProfileUiTest : public test::ProfileTest {
 protected:
  struct Sent {
    PendingWithdraw request;
    std::string playerEmail;
  };
  // Opens the withdraw window with `balance` and the typed `address`, sending through a
  // recorder; Answer() then hands an outcome back.
  ProfileUi& WithdrawWindow(float balance, const std::string& address) {
    core::MainManager::SetMoney(balance);
    ProfileUi& profile = OpenHub();
    Record(profile);
    profile.ShowProfileUi();
    profile.ShowWithdrawUi();
    profile.emailIF->SetText(address);
    Frames(20);
    return profile;
  }
  void Record(ProfileUi& profile) {
    profile.sendRequest = [this](const PendingWithdraw& request, const std::string& playerEmail,
                                 std::function<void(WithdrawOutcome)> done) {
      sent.push_back({request, playerEmail});
      answers.push_back(std::move(done));
    };
  }
  // Answers the oldest unanswered send with `kind`, then runs a frame.
  void Answer(WithdrawOutcome::Kind kind, const std::string& reason = "") {
    ASSERT_FALSE(answers.empty()) << "no send to answer";
    auto done = std::move(answers.front());
    answers.erase(answers.begin());
    done({kind, reason});
    Frames(1);
  }
  std::string Caption(ProfileUi& profile) {
    return profile.WithdrawBut->gameObject().FindChild("Caption")->GetComponent<Text>()->text();
  }

  std::vector<Sent> sent;
  std::vector<std::function<void(WithdrawOutcome)>> answers;
};

TEST_F(ProfileUiTest, TheEntryAreaOpensFromABalanceOfTenAndTheSendNeedsIt) {
  for (float balance : {9.99f, 10.0f}) {
    sent.clear();
    answers.clear();
    ProfileUi& profile = WithdrawWindow(balance, "jo@example.com");
    bool enough = balance >= 10;
    EXPECT_EQ(profile.EnterYourEmail->activeSelf(), enough) << balance;
    profile.WithdrawButFunc();
    Frames(2);
    ASSERT_EQ(sent.size(), enough ? 1u : 0u) << balance;
    if (enough) Answer(WithdrawOutcome::Kind::Accepted);
    EXPECT_FLOAT_EQ(core::MainManager::Money(), enough ? 0.0f : balance);
  }
}

TEST_F(ProfileUiTest, TheSendButtonShowsOnlyForAValidAddress) {
  std::string worst = "jo@";  // the slowest text for a backtracking matcher, typed in full
  while (worst.size() < 252) worst += "aaaaaaaa.";
  worst = worst.substr(0, 252) + "a!";
  for (const std::string& invalid : {std::string("jo@e.com"), worst}) {
    ProfileUi& profile = WithdrawWindow(20, invalid);
    EXPECT_FALSE(profile.WithdrawBut->gameObject().activeSelf()) << invalid;
    profile.WithdrawButFunc();
    profile.emailIF->SetText("jo@example.com");
    Frames(1);
    EXPECT_TRUE(profile.WithdrawBut->gameObject().activeSelf());
    EXPECT_TRUE(sent.empty());
  }
}

TEST_F(ProfileUiTest, ARequestIsStoredBeforeItGoesOutAndEmptiesTheBalanceOnceAccepted) {
  Prefs::SetString("PlayerEmail", "ada@example.com");
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  std::string moneyText = Prefs::GetString(core::MainManager::kMoneyKey);
  log::Capture log;
  profile.WithdrawButFunc();
  ASSERT_EQ(sent.size(), 1u);
  const PendingWithdraw& request = sent[0].request;
  EXPECT_EQ(request.id.size(), 32u);
  EXPECT_EQ(request.id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(request.address, "jo@example.com");
  EXPECT_EQ(request.balance, "12.5");
  EXPECT_EQ(request.moneyText, moneyText);
  EXPECT_EQ(sent[0].playerEmail, "ada@example.com");
  auto stored = PendingWithdraw::Load();
  ASSERT_TRUE(stored) << "stored before the outcome";
  EXPECT_EQ(stored->id, request.id);

  // In flight: the frames go on, the button says so and takes no second tap.
  Frames(5);
  EXPECT_EQ(Caption(profile), ProfileUi::kSendingCaption);
  EXPECT_FALSE(profile.WithdrawBut->interactable());
  profile.WithdrawButFunc();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 12.5f);

  Answer(WithdrawOutcome::Kind::Accepted);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 0);
  EXPECT_FALSE(PendingWithdraw::Load());
  EXPECT_FALSE(Prefs::HasKey(PendingWithdraw::kIdKey));
  EXPECT_EQ(TextOf("MoneyText").text(), "$0");
  EXPECT_EQ(profile.WithdrawBalance->text(), "$0");
  EXPECT_FALSE(profile.EnterYourEmail->activeSelf());
  EXPECT_EQ(profile.emailIF->text(), "");
  EXPECT_EQ(profile.WithdrawStatus->text(), ProfileUi::kSentStatus);
  EXPECT_EQ(Caption(profile), ProfileUi::kSendCaption);
  EXPECT_EQ(log.Count("Sent"), 1);
}

TEST_F(ProfileUiTest, AcceptingSubtractsTheRequestedBalanceAndKeepsWhatWasEarnedMeanwhile) {
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  profile.WithdrawButFunc();
  core::MainManager::SetMoney(15);  // a game paid while the request was out
  Answer(WithdrawOutcome::Kind::Accepted);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 2.5f);
  EXPECT_FALSE(PendingWithdraw::Load());
}

TEST_F(ProfileUiTest, AFailedSendKeepsTheRequestAndResendsTheSameId) {
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  log::Capture log;
  profile.WithdrawButFunc();
  Answer(WithdrawOutcome::Kind::Failed, "Login denied");
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 12.5f);
  EXPECT_EQ(profile.emailIF->text(), "jo@example.com");
  EXPECT_TRUE(profile.EnterYourEmail->activeSelf());
  EXPECT_EQ(Caption(profile), ProfileUi::kSendCaption);
  EXPECT_TRUE(profile.WithdrawBut->interactable());
  EXPECT_EQ(profile.WithdrawStatus->text(), ProfileUi::kRetryStatus);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
  EXPECT_TRUE(log.Contains("Login denied"));
  EXPECT_FALSE(log.Contains("Sent"));

  // A tap sends the same request, even with another address typed meanwhile.
  profile.emailIF->SetText("other@example.com");
  Frames(1);
  profile.WithdrawButFunc();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].request.id, sent[0].request.id);
  EXPECT_EQ(sent[1].request.address, "jo@example.com");
  Answer(WithdrawOutcome::Kind::Failed, "timed out");

  // Left alone, it goes out again by itself.
  Frames(int(ProfileUi::kRetrySeconds * 60) + 10);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].request.id, sent[0].request.id);
  Answer(WithdrawOutcome::Kind::Accepted);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 0);
}

TEST_F(ProfileUiTest, ARestartResendsThePendingRequest) {
  WithdrawWindow(12.5f, "jo@example.com").WithdrawButFunc();
  Answer(WithdrawOutcome::Kind::Failed, "no network");
  const std::string id = sent[0].request.id;

  // The next start (here: the hub built again) sends it with no tap.
  engine.scenes().LoadNow(1);
  Record(*ProfileUi::instance);  // before its Start
  Frames(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].request.id, id);
  Answer(WithdrawOutcome::Kind::Accepted);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 0);
}

TEST_F(ProfileUiTest, ARefusedRequestIsClearedWithItsReasonShownAndTheBalanceKept) {
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  profile.WithdrawButFunc();
  Answer(WithdrawOutcome::Kind::Refused, "money text does not match the balance");
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 12.5f);
  EXPECT_FALSE(PendingWithdraw::Load());
  EXPECT_EQ(profile.WithdrawStatus->text(),
            std::string(ProfileUi::kRefusedStatus) + "money text does not match the balance");
  // The next tap is a new request.
  profile.WithdrawButFunc();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[1].request.id, sent[0].request.id);
}

TEST_F(ProfileUiTest, WithoutWithdrawalSettingsTheButtonSaysWithdrawalsAreNotConfigured) {
  core::MainManager::SetMoney(12.5f);
  ProfileUi& profile = OpenHub();
  ASSERT_FALSE(profile.sendRequest);
  profile.ShowWithdrawUi();
  profile.emailIF->SetText("jo@example.com");
  Frames(1);
  EXPECT_EQ(Caption(profile), ProfileUi::kNotConfiguredCaption);
  log::Capture log;
  profile.WithdrawButFunc();
  Frames(2);
  EXPECT_EQ(log.Count("not configured"), 1);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 12.5f);
  EXPECT_FALSE(PendingWithdraw::Load());
}

TEST_F(ProfileUiTest, TheProfileShowsTheWalletLevelAndStars) {
  Prefs::SetString("PlayerName", "Ada Lovelace");
  Prefs::SetFloat("CurMultiplier", 1.2f);
  Prefs::SetInt("CurLevel", 3);
  Prefs::SetInt("Stars", 35);
  core::MainManager::SetTickets(340);
  core::MainManager::SetMoney(12.5f);
  ProfileUi& profile = OpenHub();
  profile.ShowProfileUi();
  EXPECT_EQ(profile.Name->text(), "Ada Lovelace");
  EXPECT_EQ(profile.Money->text(), "$12.5");
  EXPECT_EQ(profile.Tickets->text(), "340");
  EXPECT_EQ(profile.MoneyWithdrawWindow->text(), "340");
  EXPECT_EQ(profile.MultiplierText->text(), "Multiplier 1.2X");
  EXPECT_EQ(profile.ProfileImgMultiplier->text(), "1.2X");
  EXPECT_EQ(profile.LevelText->text(), "Level 3");
  EXPECT_EQ(profile.StarsText->text(), "35/70");
  EXPECT_FLOAT_EQ(profile.LevelSlider->fillAmount(), 0.5f);

  // A damaged level reads as the nearest real one instead of leaving the table.
  Prefs::SetInt("CurLevel", 99);
  profile.UpdateProfileUi();
  EXPECT_EQ(profile.StarsText->text(), "35/259000");
}

TEST_F(ProfileUiTest, TheWindowsSlideInOverAQuarterOfASecondAndSleepWhenOut) {
  ProfileUi& profile = OpenHub();
  EXPECT_FALSE(profile.ProfileUiRt->gameObject().activeSelf());
  profile.ShowProfileUi();
  profile.ShowWithdrawUi();
  // Five frames land partway through the slide; the twelve more below go past its end. The
  // positions are then compared exactly, so a slide must finish on its target value and not just
  // near it.
  Frames(5);
  float x = profile.WithdrawUiRt->anchoredPosition.x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, ProfileUi::kHiddenX);
  Frames(12);
  EXPECT_EQ(profile.WithdrawUiRt->anchoredPosition.x, 0);
  EXPECT_EQ(profile.ProfileUiRt->anchoredPosition.y, 0);
  EXPECT_TRUE(profile.isWithdrawMenu);

  profile.HideWithdrawUi();
  profile.HideProfileUi();
  // The windows are switched off only after sliding out, so closing gets the same seventeen frames
  // as opening.
  Frames(17);
  EXPECT_FALSE(profile.isWithdrawMenu);
  EXPECT_EQ(profile.ProfileUiRt->anchoredPosition.y, ProfileUi::kHiddenY);
  EXPECT_FALSE(profile.ProfileUiRt->gameObject().activeSelf());
  EXPECT_FALSE(profile.WithdrawUiRt->gameObject().activeSelf());
}

// Profile picture files: a good one replaces both pictures; anything else keeps the scene's
// pictures with one warning.
class ProfilePictureTest : public ProfileUiTest {
 protected:
  // Plain joining of texts, so kPictureFile must bring its own leading separator for the file to
  // be inside the data folder.
  std::string PicturePath() { return dataDir.string() + ProfileUi::kPictureFile; }
  void WriteFile(const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // hub opens. Binary mode keeps line feeds as they are.
    std::ofstream(PicturePath(), std::ios::binary) << bytes;
  }
  // A PNG signature and header chunk claiming `width` x `height`, then `rest`.
  static std::string PngHeader(uint32_t width, uint32_t height, const std::string& rest) {
    // The length 16 is given because the text holds zero bytes, which would otherwise end it
    // early: 8 of signature, 4 of chunk length and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // The highest byte goes first, as PNG requires: 60000 becomes 00 00 EA 60.
    for (uint32_t v : {width, height})
      for (int shift : {24, 16, 8, 0}) bytes += char(v >> shift & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5) + "crc!" + rest;
  }
};

TEST_F(ProfilePictureTest, AGoodPictureReplacesBothPictures) {
  RgbImage image{4, 3, std::vector<uint8_t>(4 * 3 * 3, 200)};
  ASSERT_TRUE(Png::Save(image, PicturePath()));
  log::Capture log;
  ProfileUi& profile = OpenHub();
  EXPECT_EQ(log.Count("ImageExists"), 1);
  ASSERT_TRUE(core::MainManager::ProfilePic);
  EXPECT_EQ(core::MainManager::ProfilePic->width(), 4);
  EXPECT_EQ(core::MainManager::ProfilePic->pixelsPerUnit, 100);
  EXPECT_EQ(profile.ProfileImg->sprite, core::MainManager::ProfilePic);
  EXPECT_EQ(profile.TopUiProfileImg->sprite, core::MainManager::ProfilePic);
}

TEST_F(ProfilePictureTest, ABadFileKeepsTheScenePicturesWithOneWarning) {
  const std::pair<const char*, std::string> cases[] = {
      {"not a picture", "just some text, not a picture at all, long enough for a header"},
      {"a picture of another kind", "GIF89a" + std::string(64, '\0')},
      {"corrupt", PngHeader(4, 4, std::string(64, '\x5a'))},
      {"huge", PngHeader(60000, 60000, std::string(64, '\0'))},
      {"empty", ""},
  };
  for (const auto& [what, bytes] : cases) {
    core::MainManager::ProfilePic = nullptr;
    WriteFile(bytes);
    log::Capture log;
    ProfileUi& profile = OpenHub();
    int warnings = 0;
    for (const auto& line : log.lines())
      warnings +=
          line.level == log::Level::Warning && line.text.find("icture") != std::string::npos;
    EXPECT_EQ(warnings, 1) << what;
    EXPECT_EQ(log.Count("Could not read picture"), 1) << what;
    EXPECT_FALSE(core::MainManager::ProfilePic) << what;
    EXPECT_EQ(profile.ProfileImg->sprite->name(), "Avatar") << what;
  }
}

TEST_F(ProfilePictureTest, AFolderInPlaceOfThePictureIsOnlyWarnedAbout) {
  // The path exists but cannot be read as a file, so a check for existence alone would not be
  // enough.
  std::filesystem::create_directories(PicturePath());
  log::Capture log;
  OpenHub();
  EXPECT_EQ(log.Count("Could not read picture"), 1);
}

}  // namespace
