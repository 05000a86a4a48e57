/*
 * Checks the state MainManager keeps across scenes and restarts: money stored as enciphered text,
 * tickets, reward multipliers, the booster countdown, the daily reset and the lotto timer. Most
 * tests write Prefs or set the Clock first, then call the statics or create a manager and run
 * frames, and finally compare both the value read and the text stored. Bad stored values are
 * planted directly in Prefs, past the setters, so that the handling on the read side is tested
 * apart from the checks on the write side.
 */
#include "core/main_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/top_ui.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/text.h"
#include "platform/util/codec.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace core;

namespace {

class MainManagerTest : public test::HubTest {};

// --- money ----------------------------------------------------------------------------

TEST_F(MainManagerTest, FirstReadStoresTheTextOfZero) {
  // The read itself creates the key, so its absence has to be checked first. A block of 16 bytes
  // becomes 24 Base64 characters.
  EXPECT_FALSE(Prefs::HasKey("MoneyStr"));
  EXPECT_EQ(MainManager::Money(), 0);
  EXPECT_EQ(Prefs::GetString("MoneyStr").size(), 24u);  // one cipher block
}

TEST_F(MainManagerTest, MoneyRoundTripsAndTwoWritesOfOneValueDiffer) {
  MainManager::SetMoney(12.5f);
  std::string first = Prefs::GetString("MoneyStr");
  EXPECT_EQ(first.size(), 24u);
  EXPECT_EQ(MainManager::Money(), 12.5f);
  MainManager::SetMoney(12.5f);
  // Under a fixed key the ECB cipher turns equal blocks into equal text, so the difference comes
  // from the padding: ISO 10126 fills "12.5" up with 11 random bytes and a final byte holding the
  // length 12. Code must therefore compare balances and not their stored texts.
  EXPECT_NE(Prefs::GetString("MoneyStr"), first);
  EXPECT_EQ(MainManager::Money(), 12.5f);
  // 0.1 has no exact binary form; the exact comparison holds if the text carries enough digits to
  // give the same float back.
  MainManager::SetMoney(0.1f);
  EXPECT_EQ(MainManager::Money(), 0.1f);
}

// Made with `openssl enc -aes-256-ecb -nopad` over hand-padded blocks (ISO 10126) under the
// development key: "12.5", and "7,25" as a device with a decimal comma wrote it.
TEST_F(MainManagerTest, ReadsTextsOfAnIndependentCipher) {
  Prefs::SetString("MoneyStr", "WVmpYpw5U/FZKIaN/YQQpg==");
  EXPECT_EQ(MainManager::Money(), 12.5f);
  // The comma has to read as a decimal point whatever the locale of the device now is, giving 7.25
  // and not 7 or 725.
  Prefs::SetString("MoneyStr", "r+r0SVUBrokGFcLr6rW+pw==");
  EXPECT_EQ(MainManager::Money(), 7.25f);
}

TEST_F(MainManagerTest, UnreadableTextGivesZeroWarnsOnceAndIsKeptBeforeAnOverwrite) {
  log::Capture capture;
  const std::string bad = "not a money text";
  Prefs::SetString("MoneyStr", bad);
  EXPECT_EQ(MainManager::Money(), 0);
  EXPECT_EQ(MainManager::Money(), 0);
  // Two reads give one warning, so a screen that reads the balance again and again does not flood
  // the log.
  EXPECT_EQ(capture.Count("cannot be read"), 1);
  EXPECT_EQ(Prefs::GetString("MoneyStr"), bad);  // reading never replaces it

  // The backup is made by the write, not by the read: the old text moves aside under its own key
  // before the new balance replaces it.
  MainManager::SetMoney(3);
  EXPECT_EQ(MainManager::Money(), 3.0f);
  EXPECT_EQ(Prefs::GetString("MoneyStr.unreadable"), bad);

  // A text made under another key is whole Base64 blocks but does not decipher; it is kept
  // beside the first backup, not over it.
  Prefs::SetString("MoneyStr", "WVmpYpw5U/FZKIaN/YQQpg==");
  AppSettings other;
  other.Set("HUB_MONEY_KEY", "another-key-of-32-characters-xx!");
  AppSettings::SetCurrent(other);
  // No read comes between the planted text and this write, so SetMoney has to find out by itself
  // that the old text does not decipher under the current key.
  MainManager::SetMoney(1);
  EXPECT_EQ(MainManager::Money(), 1.0f);
  EXPECT_EQ(Prefs::GetString("MoneyStr.unreadable"), bad);
  EXPECT_EQ(Prefs::GetString("MoneyStr.unreadable.1"), "WVmpYpw5U/FZKIaN/YQQpg==");
  // The warnings may describe the problem but must not contain either key.
  EXPECT_FALSE(capture.Contains("another-key"));
  EXPECT_FALSE(capture.Contains(test::kDevMoneyKey));
}

// A money text of any plain text, enciphered under the development key.
std::string MoneyTextOf(std::string_view plain) {
  std::string_view key = test::kDevMoneyKey;
  // Goes through the same two steps as a real balance, AES and then Base64, so the text deciphers
  // properly and just the amount inside is at fault. The result is dereferenced unchecked, which
  // needs a key of a length the cipher accepts.
  auto cipher = codec::AesEncrypt({reinterpret_cast<const uint8_t*>(key.data()), key.size()},
                                  {reinterpret_cast<const uint8_t*>(plain.data()), plain.size()});
  return codec::Base64Encode(*cipher);
}

TEST_F(MainManagerTest, ABalanceThatIsNoAmountIsUnreadableAndNeverStored) {
  for (const char* plain : {"NaN", "inf", "-inf", "-1000"}) {
    log::Capture capture;
    const std::string text = MoneyTextOf(plain);
    // Clears the backup of the previous round. Otherwise this round's text would be kept under a
    // numbered key and the check of "MoneyStr.unreadable" would see the old one.
    Prefs::DeleteAll();
    Prefs::SetString("MoneyStr", text);
    EXPECT_EQ(MainManager::Money(), 0) << plain;
    EXPECT_TRUE(capture.Contains("cannot be read")) << plain;
    MainManager::SetMoney(2);
    EXPECT_EQ(Prefs::GetString("MoneyStr.unreadable"), text) << plain;
  }
  log::Capture capture;
  // The loop above left a balance of 2. A refused write keeps that balance and logs one line,
  // three for the three values.
  for (float bad : {std::nanf(""), -0.5f, std::numeric_limits<float>::infinity()}) {
    MainManager::SetMoney(bad);
    EXPECT_EQ(MainManager::Money(), 2.0f);
  }
  EXPECT_EQ(capture.Count("Money: refused to store a balance of"), 3);
}

TEST_F(MainManagerTest, MoneyKeyCheck) {
  AppSettings settings;
  EXPECT_FALSE(CheckMoneyKey(settings));  // missing
  settings.Set("HUB_MONEY_KEY", test::kDevMoneyKey);
  EXPECT_TRUE(CheckMoneyKey(settings));
  // The rejected keys have 9 characters, 33 characters, and 32 characters with spaces among them,
  // so the right length alone is not enough.
  for (std::string bad :
       {"short-key", "DEV-ONLY-money-key-not-for-prod!!", "DEV ONLY money key not for prod!"}) {
    settings.Set("HUB_MONEY_KEY", bad);
    auto check = CheckMoneyKey(settings);
    ASSERT_FALSE(check) << bad;
    EXPECT_NE(check.error().find("HUB_MONEY_KEY"), std::string::npos);
    // The message names the setting without quoting its value, since an error text may end up in a
    // log.
    EXPECT_EQ(check.error().find(bad), std::string::npos);
  }
}

// --- tickets and multipliers ------------------------------------------------------------

TEST_F(MainManagerTest, TicketsWriteRaisesTheEventAndRefreshesTheBar) {
  auto& bar = GameObject::CreateUI("TopUI");
  auto& top = bar.AddComponent<TopUI>();
  top.TicketsText = GameObject::CreateUI("TicketsText", &bar).AddComponent<Text>();
  Frames(1);
  int raised = 0;
  MainManager::OnTicketsChange.Add([&] { ++raised; });
  // No frame runs between this write and the checks, so the label and the event must both follow
  // within the call.
  MainManager::SetTickets(MainManager::Tickets() + 30);
  EXPECT_EQ(Prefs::GetInt("Tickets"), 30);
  EXPECT_EQ(top.TicketsText->text(), "30");
  EXPECT_EQ(raised, 1);
  // Money has no part in the tickets event, so the counter stays at 1.
  MainManager::SetMoney(2);
  EXPECT_EQ(raised, 1);
}

TEST_F(MainManagerTest, RewardMultiplierIsBoosterTimesLevel) {
  auto& manager = MakeManager();
  EXPECT_EQ(manager.CurSumRewardMult(), 1.0f);
  Prefs::SetFloat("CurMultiplier", 1.2f);
  MainManager::BoosterTime = 10;
  EXPECT_EQ(manager.CurSumRewardMult(), 2.4f);
  // The cast cuts off the fraction, so a product slightly below 48 would pay 47 tickets.
  EXPECT_EQ(int(20 * manager.CurSumRewardMult()), 48);
  MainManager::BoosterTime = 0;
  EXPECT_EQ(manager.CurSumRewardMult(), 1.2f);
}

TEST_F(MainManagerTest, AMultiplierOutsideTheLevelsRangeReadsAsTheStoredLevelImplies) {
  EXPECT_EQ(MainManager::LevelMult(1), 1.0f);
  // The expected value is added up in float steps because the comparison is exact: the sum differs
  // from the literal 1.4f in its last bits.
  EXPECT_EQ(MainManager::LevelMult(5), 1.0f + 0.1f + 0.1f + 0.1f + 0.1f);
  Prefs::SetInt("CurLevel", 5);
  // A stored value inside the range is kept even when it does not match the level: 1.2 and the
  // multiplier of level 30 are returned although level 5 implies 1.4. The last five values are out
  // of range or no number, and fall back to that 1.4.
  const struct {
    float stored;
    float read;
  } cases[] = {{1.2f, 1.2f},
               {MainManager::LevelMult(30), MainManager::LevelMult(30)},
               {std::nanf(""), MainManager::LevelMult(5)},
               {std::numeric_limits<float>::infinity(), MainManager::LevelMult(5)},
               {1e30f, MainManager::LevelMult(5)},
               {-1.3f, MainManager::LevelMult(5)},
               {0.5f, MainManager::LevelMult(5)}};
  log::Capture capture;
  for (const auto& c : cases) {
    Prefs::SetFloat("CurMultiplier", c.stored);
    EXPECT_EQ(MainManager::CurLevelMult(), c.read) << c.stored;
    // The second read must give the same value without a second warning. For NaN a plain
    // comparison with the last bad value would not do, as NaN is unequal to itself.
    EXPECT_EQ(MainManager::CurLevelMult(), c.read) << c.stored;
  }
  EXPECT_EQ(capture.Count("CurMultiplier"), 5) << "one warning per bad value";
  EXPECT_TRUE(capture.Contains("using 1.4, the multiplier of level 5"));
}

TEST_F(MainManagerTest, TicketSumsStopAtTheEndsOfTheirRange) {
  // Only 10 tickets fit below the largest int, so adding 140 has to stop at the limit instead of
  // overflowing.
  MainManager::SetTickets(std::numeric_limits<int>::max() - 10);
  MainManager::AddTickets(140);
  EXPECT_EQ(MainManager::Tickets(), std::numeric_limits<int>::max());
  MainManager::SetTickets(30);
  MainManager::AddTickets(-50);
  EXPECT_EQ(Prefs::GetInt("Tickets", -1), 0) << "the stored sum, not the read's clamp";
  MainManager::SetTickets(-5);
  EXPECT_EQ(Prefs::GetInt("Tickets", -1), 0) << "a negative count is never stored";
  log::Capture capture;
  // Written straight to Prefs, because SetTickets would already have turned a negative count into
  // 0.
  Prefs::SetInt("Tickets", -7);
  EXPECT_EQ(MainManager::Tickets(), 0);
  EXPECT_EQ(MainManager::Tickets(), 0);
  EXPECT_EQ(capture.Count("is negative; it reads as 0"), 1);
}

TEST_F(MainManagerTest, BoosterCountsDownOnTheGameClock) {
  MakeManager();
  MainManager::BoosterTime = 1;
  Frames(30, 0.02f);
  EXPECT_NEAR(MainManager::BoosterTime, 0.4f, 1e-4f);
  // With the time scale at 0 frames still run, but game time stands still, and the booster must
  // keep its 0.4 s.
  Time::SetTimeScale(0);
  Frames(30, 0.02f);
  EXPECT_NEAR(MainManager::BoosterTime, 0.4f, 1e-4f);
  Time::SetTimeScale(1);
  // The remaining 0.4 s need 20 of these 30 frames. The last step may overshoot by at most one
  // frame of 0.02 s, hence the bound of -0.03; counting through the other 10 frames would reach
  // about -0.2.
  Frames(30, 0.02f);
  EXPECT_LE(MainManager::BoosterTime, 0);
  EXPECT_GT(MainManager::BoosterTime, -0.03f);
  Frames(5, 0.02f);
  EXPECT_GT(MainManager::BoosterTime, -0.03f);  // stops once it is over
}

// --- life and scenes ----------------------------------------------------------------------

TEST_F(MainManagerTest, SurvivesLoadsAndASecondCopyDestroysItself) {
  engine.scenes().Register(
      1, "Hub", [](Scene&) { GameObject::Create("MainManager").AddComponent<MainManager>(); });
  engine.scenes().LoadNow(1);
  MainManager* first = MainManager::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  // Loading the hub again runs its builder again and creates a second manager. The first one has
  // to survive the load, and the copy has to remove itself within the two frames.
  engine.scenes().LoadScene(1);
  Frames(2);
  EXPECT_EQ(MainManager::instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<MainManager>(true).size(), 1u);
}

TEST_F(MainManagerTest, SceneChangesRecordTheSceneLeft) {
  for (int i = 1; i <= 4; ++i) engine.scenes().Register(i, "S" + std::to_string(i), [](Scene&) {});
  auto& manager = MakeManager();
  engine.scenes().LoadNow(4);
  // A reload counts as leaving the scene too, so PrevScene becomes the very scene that is loaded
  // again.
  manager.ReloadScene();
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 4);
  EXPECT_EQ(MainManager::PrevScene, 4);
  manager.ChangeScene(2);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
  EXPECT_EQ(MainManager::PrevScene, 4);
}

// --- names ----------------------------------------------------------------------------------

TEST_F(MainManagerTest, GeneratedNamesAreDeterministicWithOneOfTheInitials) {
  auto& manager = MakeManager();
  ASSERT_EQ(manager.Surnames.size(), 783u);
  EXPECT_EQ(manager.Surnames.front(), "Smith");
  ASSERT_EQ(manager.NameInitials.size(), 24u);
  int js = 0;
  const int draws = 4800;
  for (int seed = 0; seed < draws; ++seed) {
    std::string name = MainManager::GetRandomName(seed);
    ASSERT_EQ(name, MainManager::GetRandomName(seed));
    // The shortest name is one letter of surname, a space, an initial and a full stop.
    ASSERT_GE(name.size(), 4u);
    ASSERT_EQ(name.substr(name.size() - 3, 1), " ");
    ASSERT_EQ(name.back(), '.');
    std::string initial = name.substr(name.size() - 2, 1);
    ASSERT_NE(std::find(manager.NameInitials.begin(), manager.NameInitials.end(), initial),
              manager.NameInitials.end());
    js += initial == "J";
  }
  // The initial J is expected in 4 of 24 draws, about 800 of 4800; the tolerance of 0.02 allows 96
  // either way. The seeds are fixed, so the result does not vary between runs.
  EXPECT_NEAR(double(js) / draws, 4.0 / 24, 0.02);
  // Replacing the list of the live manager also changes what the static GetRandomName draws from.
  // Letters after the first are lowered.
  manager.Surnames = {"MCDONALD"};
  EXPECT_EQ(MainManager::GetRandomName(7).substr(0, 9), "Mcdonald ");
}

TEST_F(MainManagerTest, SurnameLinesSplitAtNewlinesWithDuplicatesSkipped) {
  log::Capture capture;
  // The split is at the newline alone, so a carriage return stays part of the name. The final
  // newline adds no empty entry.
  EXPECT_EQ(MainManager::ParseSurnames("Lee\nKim\r\nLee\nPark\n"),
            (std::vector<std::string>{"Lee", "Kim\r", "Park"}));
  EXPECT_EQ(capture.Count("duplicate"), 1);
  // The second empty line is a duplicate of the first and is skipped like a repeated name. This
  // parse comes after the count above so that it cannot add to it.
  EXPECT_EQ(MainManager::ParseSurnames("A\n\n\nB"), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_TRUE(MainManager::ParseSurnames("").empty());
  EXPECT_TRUE(CheckSurnames());
  // Comes last, since the check before it needs the real list to be found.
  TextResources::SetFolder("/nonexistent");
  EXPECT_FALSE(CheckSurnames());
}

// --- the app clock ---------------------------------------------------------------------------

struct Rollover {
  DateTime previousUtc;  // start clock of the previous start is this minus 5 h
  DateTime nowUtc;
  // Expected outcome: true means free spins return to 2 and each game's missions to 0.
  bool resets;
};

class DayRolloverTest : public test::HubTest, public ::testing::WithParamInterface<Rollover> {};

TEST_P(DayRolloverTest, ResetsOnlyOnTheNextCalendarDayOfTheAppClock) {
  const auto& c = GetParam();
  Prefs::SetString("PrevLoginTime", c.previousUtc.AddHours(-5).ToBinaryText());
  // Spins of 0 and missions of 3 both differ from what a reset writes, so a reset and its absence
  // can be told apart.
  Prefs::SetInt("FreeSpins", 0);
  for (const auto& game : MainManager::miniGameIndexes) Prefs::SetInt(game + "Mission", 3);
  // The clock has to stand at the new start before the manager exists, because the manager
  // compares it with PrevLoginTime as it starts.
  Clock::Set(c.nowUtc);
  MakeManager();
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("FreeSpins", -1), c.resets ? 2 : 0);
  for (const auto& game : MainManager::miniGameIndexes)
    EXPECT_EQ(Prefs::GetInt(game + "Mission"), c.resets ? 0 : 3) << game;
  auto stored = DateTime::FromBinaryText(Prefs::GetString("PrevLoginTime"));
  ASSERT_TRUE(stored);
  // The start time is stored whether or not a reset took place, so the next start compares with
  // this one. It is shifted by 5 hours yet still marked as UTC.
  EXPECT_EQ(stored->ticks(), c.nowUtc.AddHours(-5).ticks());
  EXPECT_EQ(stored->kind(), DateTimeKind::Utc);
}

const DateTime kUtc5th(2026, 3, 5, 12, 0, 0, DateTimeKind::Utc);
// Days are compared on the app clock, UTC minus 5 hours, and a reset needs the day number to be
// exactly one higher: 5 to 6 resets, while 5 to 7 and 6 to 6 do not.
INSTANTIATE_TEST_SUITE_P(
    Starts, DayRolloverTest,
    ::testing::Values(
        Rollover{kUtc5th, DateTime(2026, 3, 6, 12, 0, 0, DateTimeKind::Utc), true},
        Rollover{kUtc5th, DateTime(2026, 3, 7, 12, 0, 0, DateTimeKind::Utc), false},
        Rollover{DateTime(2026, 3, 6, 9, 0, 0, DateTimeKind::Utc),
                 DateTime(2026, 3, 6, 20, 0, 0, DateTimeKind::Utc), false},
        // 04:30 UTC on the 6th is still the 5th on the app clock; 05:00 starts the 6th.
        Rollover{kUtc5th, DateTime(2026, 3, 6, 4, 30, 0, DateTimeKind::Utc), false},
        Rollover{kUtc5th, DateTime(2026, 3, 6, 5, 0, 0, DateTimeKind::Utc), true},
        // Only the day of the month is compared.
        Rollover{kUtc5th, DateTime(2026, 4, 6, 12, 0, 0, DateTimeKind::Utc), true}));

TEST_F(MainManagerTest, FirstStartStoresTheStartClockWithoutReset) {
  // Without a PrevLoginTime there is no day to compare, so the spins stay at 0 and just the start
  // time is recorded.
  Prefs::SetInt("FreeSpins", 0);
  MakeManager();
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("FreeSpins"), 0);
  EXPECT_FALSE(Prefs::GetString("PrevLoginTime").empty());
}

TEST_F(MainManagerTest, LottoDrawIsEightHoursOfAppTimeAway) {
  auto& manager = MakeManager();
  Frames(2, 0.25f);
  EXPECT_EQ(manager.GetRewardCloseTime(), 0);
  manager.SetLottoRewardTime();
  // 8 hours are 28800 s; the 40 frames of 0.25 s below then take off 10 s.
  EXPECT_NEAR(manager.GetRewardCloseTime(), 28800, 0.01f);
  Frames(40, 0.25f);
  EXPECT_NEAR(manager.GetRewardCloseTime(), 28790, 0.01f);
  // A restart counts from the real clock: 2 hours later, 6 hours are left.
  ResetAppStatics();
  Clock::Set(DateTime(2026, 3, 6, 14, 0, 0, DateTimeKind::Utc));
  auto& restarted = MakeManager();
  // A frame of zero length lets the new manager start without using up any of the waiting time.
  Frames(1, 0.0f);
  // The time left shrinks as game time runs, so adding Time::time() back gives the wait as it
  // stood at time zero, 21600 s.
  EXPECT_NEAR(restarted.GetRewardCloseTime() + Time::time(), 6 * 3600, 1.0f);
}

}  // namespace
