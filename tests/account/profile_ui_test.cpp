/*
 * Checks the profile and withdraw windows: the address pattern, the request text, the sending of a
 * withdrawal, the values shown, the slides and the loading of a picture file. Most tests store a
 * balance or a file first and then open the hub, which reads them while it starts. A withdrawal is
 * pressed in one frame and sent in a later one, so the tests look at the state on both sides of
 * that frame. Mail goes to a recorder that notes each attempt and returns the failure the test has
 * chosen, or nothing for success.
 */
#include "account/profile_ui.h"

#include <gtest/gtest.h>

#include <fstream>

#include "account/withdraw_request.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"
#include "tests/account/profile_fixture.h"

using namespace platform;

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

TEST(ProfileUiBody, HoldsTheSixLinesWithoutATrailingLineFeed) {
  // The third and fifth lines hold a single space, not nothing. The last two arguments go into the
  // text as given, so "null" is printed as a word.
  EXPECT_EQ(withdraw_request::Body("jo@example.com", 12.5f, "null", "QUJD"),
            "Paypal email: jo@example.com\nMoney: $12.5\n \nFB email: null\n \n"
            "Encrypted Money: QUJD");
}

class ProfileUiTest : public test::ProfileTest {
 protected:
  // Opens the withdraw window with `balance` and the typed `address`, sending through a
  // recorder that answers with `failure`.
  ProfileUi& WithdrawWindow(float balance, const std::string& address) {
    // The balance is set before the hub opens, but the recorder can only be put in afterwards, on
    // the object the hub has made. The twenty frames let the slides end and the send button react
    // to the typed address.
    MainManager::SetMoney(balance);
    ProfileUi& profile = OpenHub();
    profile.sendMail = [this](const std::string& subject, const std::string& body) {
      sent.push_back(subject + "|" + body);
      return failure;
    };
    profile.ShowProfileUi();
    profile.ShowWithdrawUi();
    profile.emailIF->SetText(address);
    Frames(20);
    return profile;
  }
  std::string Caption(ProfileUi& profile) {
    return profile.WithdrawBut->gameObject().FindChild("Caption")->GetComponent<Text>()->text();
  }

  // One entry per attempt, as subject, "|" and body. Failed attempts are recorded too.
  std::vector<std::string> sent;
  // Read at the moment of sending; empty means the mail was accepted.
  std::optional<std::string> failure;
};

TEST_F(ProfileUiTest, TheEntryAreaOpensFromABalanceOfTenAndTheSendNeedsIt) {
  // The limit itself counts: 9.99 keeps the entry area closed and 10 opens it. WithdrawButFunc is
  // called directly, so the refusal at 9.99 must come from the function and not from a hidden
  // button.
  for (float balance : {9.99f, 10.0f}) {
    sent.clear();
    ProfileUi& profile = WithdrawWindow(balance, "jo@example.com");
    bool enough = balance >= 10;
    EXPECT_EQ(profile.EnterYourEmail->activeSelf(), enough) << balance;
    profile.WithdrawButFunc();
    Frames(2);
    EXPECT_EQ(sent.size(), enough ? 1u : 0u) << balance;
    EXPECT_FLOAT_EQ(MainManager::Money(), enough ? 0.0f : balance);
  }
}

TEST_F(ProfileUiTest, TheSendButtonShowsOnlyForAValidAddress) {
  // A balance of 20 is enough, which leaves the address as the only reason to refuse.
  ProfileUi& profile = WithdrawWindow(20, "jo@e.com");
  EXPECT_FALSE(profile.WithdrawBut->gameObject().activeSelf());
  // Pressed while the address is still invalid. A send waits for a frame, so the empty list after
  // the next frame shows that this press was dropped and not sent late with the corrected address.
  profile.WithdrawButFunc();
  profile.emailIF->SetText("jo@example.com");
  Frames(1);
  EXPECT_TRUE(profile.WithdrawBut->gameObject().activeSelf());
  EXPECT_TRUE(sent.empty());
}

TEST_F(ProfileUiTest, AnAcceptedRequestSendsTheBodyThenEmptiesTheBalance) {
  Prefs::SetString("PlayerEmail", "ada@example.com");
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  // Taken before the press because success rewrites the stored balance, while the mail must carry
  // the text of the old one.
  std::string moneyText = Prefs::GetString(MainManager::kMoneyKey);
  log::Capture log;
  profile.WithdrawButFunc();
  // The frame that draws "Sending…" comes before the send.
  EXPECT_EQ(Caption(profile), ProfileUi::kSendingCaption);
  EXPECT_TRUE(sent.empty());
  EXPECT_FLOAT_EQ(MainManager::Money(), 12.5f);
  Frames(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "Withdraw request|" + withdraw_request::Body("jo@example.com", 12.5f,
                                                                  "ada@example.com", moneyText));
  EXPECT_FLOAT_EQ(MainManager::Money(), 0);
  EXPECT_EQ(TextOf("MoneyText").text(), "$0");
  EXPECT_EQ(profile.WithdrawBalance->text(), "$0");
  // The emptied balance is below 10, so the entry area closes again.
  EXPECT_FALSE(profile.EnterYourEmail->activeSelf());
  EXPECT_EQ(profile.emailIF->text(), "");
  EXPECT_EQ(log.Count("Sent"), 1);
}

TEST_F(ProfileUiTest, AFailedSendKeepsTheBalanceAndTheAddressAndWarnsOnce) {
  failure = "Login denied";
  ProfileUi& profile = WithdrawWindow(12.5f, "jo@example.com");
  log::Capture log;
  profile.WithdrawButFunc();
  Frames(2);
  // Two frames have passed with one attempt, so a failed send is not repeated by itself.
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_FLOAT_EQ(MainManager::Money(), 12.5f);
  EXPECT_EQ(profile.emailIF->text(), "jo@example.com");
  EXPECT_TRUE(profile.EnterYourEmail->activeSelf());
  EXPECT_EQ(Caption(profile), ProfileUi::kSendCaption);
  EXPECT_TRUE(profile.WithdrawBut->interactable());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
  EXPECT_FALSE(log.Contains("Sent"));
}

TEST_F(ProfileUiTest, WithoutMailSettingsTheButtonSaysWithdrawalsAreNotConfigured) {
  MainManager::SetMoney(12.5f);
  ProfileUi& profile = OpenHub();
  // The rest only means something if the hub started without a sender.
  ASSERT_FALSE(profile.sendMail);
  profile.ShowWithdrawUi();
  profile.emailIF->SetText("jo@example.com");
  Frames(1);
  EXPECT_EQ(Caption(profile), ProfileUi::kNotConfiguredCaption);
  log::Capture log;
  profile.WithdrawButFunc();
  Frames(2);
  EXPECT_EQ(log.Count("not configured"), 1);
  EXPECT_FLOAT_EQ(MainManager::Money(), 12.5f);
}

TEST_F(ProfileUiTest, TheProfileShowsTheWalletLevelAndStars) {
  Prefs::SetString("PlayerName", "Ada Lovelace");
  Prefs::SetFloat("CurMultiplier", 1.2f);
  Prefs::SetInt("CurLevel", 3);
  Prefs::SetInt("Stars", 35);
  MainManager::SetTickets(340);
  MainManager::SetMoney(12.5f);
  ProfileUi& profile = OpenHub();
  profile.ShowProfileUi();
  EXPECT_EQ(profile.Name->text(), "Ada Lovelace");
  EXPECT_EQ(profile.Money->text(), "$12.5");
  EXPECT_EQ(profile.Tickets->text(), "340");
  // Despite its name this label shows the 340 tickets, not the money.
  EXPECT_EQ(profile.MoneyWithdrawWindow->text(), "340");
  EXPECT_EQ(profile.MultiplierText->text(), "Multiplier 1.2X");
  EXPECT_EQ(profile.ProfileImgMultiplier->text(), "1.2X");
  EXPECT_EQ(profile.LevelText->text(), "Level 3");
  // Level 3 asks for 70 stars, so 35 of them fill the slider to 35 / 70 = 0.5.
  EXPECT_EQ(profile.StarsText->text(), "35/70");
  EXPECT_FLOAT_EQ(profile.LevelSlider->fillAmount(), 0.5f);

  // A damaged level reads as the nearest real one instead of leaving the table.
  Prefs::SetInt("CurLevel", 99);
  // The hub has already read level 3, so the changed level needs this call to show.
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
  // Three bytes a pixel, so 4 x 3 pixels need 36 bytes. The unequal sides would reveal swapped
  // width and height.
  RgbImage image{4, 3, std::vector<uint8_t>(4 * 3 * 3, 200)};
  ASSERT_TRUE(Png::Save(image, PicturePath()));
  log::Capture log;
  ProfileUi& profile = OpenHub();
  EXPECT_EQ(log.Count("ImageExists"), 1);
  ASSERT_TRUE(MainManager::ProfilePic);
  EXPECT_EQ(MainManager::ProfilePic->width(), 4);
  EXPECT_EQ(MainManager::ProfilePic->pixelsPerUnit, 100);
  EXPECT_EQ(profile.ProfileImg->sprite, MainManager::ProfilePic);
  EXPECT_EQ(profile.TopUiProfileImg->sprite, MainManager::ProfilePic);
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
    // The picture is static and outlives a hub load, so it is cleared before each case is judged.
    MainManager::ProfilePic = nullptr;
    WriteFile(bytes);
    log::Capture log;
    ProfileUi& profile = OpenHub();
    int warnings = 0;
    // "icture" matches both "Picture" and "picture", so a second warning about the picture in
    // other words would also be counted.
    for (const auto& line : log.lines())
      warnings +=
          line.level == log::Level::Warning && line.text.find("icture") != std::string::npos;
    EXPECT_EQ(warnings, 1) << what;
    EXPECT_EQ(log.Count("Could not read picture"), 1) << what;
    EXPECT_FALSE(MainManager::ProfilePic) << what;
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
