/*
 * Keeps the player's wallet, reward multipliers, app clock and generated names, largely as static
 * functions that read Prefs afresh. Money passes through StoreMoneyText and ReadMoney, which
 * encipher and decipher the stored text; ticket writes end in TicketsStored, which logs, refreshes
 * the label and raises OnTicketsChange after the commit. The one instance that survives scene
 * loads carries the clock, the surnames and the booster countdown. Its Awake must run before the
 * hub's labels read the store, since it rolls the day over.
 */
#include "core/main_manager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "core/top_ui.h"
#include "platform/object/game_object.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/clock.h"
#include "platform/util/codec.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/seeded_random.h"
#include "platform/util/static_reset.h"

namespace core {

using namespace platform;

Ref<MainManager> MainManager::instance;
int MainManager::PrevScene = 0;
float MainManager::BoosterTime = 0;
PictureRef MainManager::ProfilePic;
// Each entry is also the prefix of a stored key, such as "DodaDurMission", so changing one loses
// that game's stored progress.
const std::array<std::string, 5> MainManager::miniGameIndexes = {
    "DodaDur", "DaruzIvozoz", "VeduvuZazo", "WoodBlock", "BoardDrift"};
const std::array<std::string, 5> MainManager::miniGameNames = {
    "Doda Dur", "Daruz Ivozoz", "Veduvu Zazo", "Wood Block", "Board Drift"};
// The hub's cards pair entry i with name i: index 0, "Doda Dur", opens scene 2 and index 4, "Board
// Drift", scene 6.
const std::array<int, 9> MainManager::miniGameScenes = {2, 3, 4, 5, 6, 7, 8, 9, 10};
Event<> MainManager::OnTicketsChange;

namespace {

constexpr size_t kMoneyKeyLength = 32;
// The app's days begin at 05:00 UTC.
constexpr double kAppClockOffsetHours = -5;
constexpr double kLottoDelayHours = 8;

// The bad stored values already reported, so a value read every frame warns once.
std::string warnedMoneyText, warnedTickets, warnedMultiplier;

// Remembers just the last reported value, so one that changes and later comes back is reported
// again.
void WarnOnce(std::string& warned, const std::string& value, const std::string& line) {
  if (warned == value) return;
  warned = value;
  log::Warning(line);
}

// A balance the wallet can hold: a finite number of at least 0.
bool IsBalance(float value) { return std::isfinite(value) && value >= 0; }

// Statics outlive an app restart within the process, so the old instance, booster time, listeners
// and warning memory must be cleared here.
const bool staticsRegistered = OnAppRestart([] {
  MainManager::instance = nullptr;
  MainManager::PrevScene = 0;
  MainManager::BoosterTime = 0;
  MainManager::ProfilePic = nullptr;
  MainManager::OnTicketsChange.RemoveAll();
  warnedMoneyText.clear();
  warnedTickets.clear();
  warnedMultiplier.clear();
});

// The shift puts this clock's midnight at 05:00 UTC: 04:30 UTC on the 10th reads as 23:30 on the
// 9th.
DateTime StartClockNow() { return Clock::UtcNow().AddHours(kAppClockOffsetHours); }

// The money key's bytes, or nullopt (with a warning that never shows the value).
std::optional<std::string> MoneyKeyBytes() {
  auto key = AppSettings::Current().GetSecret(MainManager::kMoneyKeySetting);
  if (key && key->size() == kMoneyKeyLength) return std::string(key->reveal());
  log::Warning("Money: the money key is missing or invalid; the balance cannot be read or stored");
  return std::nullopt;
}

std::span<const uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The money text of a decimal text: Base64 of AES-256-ECB with ISO 10126 padding.
std::optional<std::string> Encipher(std::string_view plain) {
  auto key = MoneyKeyBytes();
  if (!key) return std::nullopt;
  auto cipher = codec::AesEncrypt(AsBytes(*key), AsBytes(plain));
  if (!cipher) return std::nullopt;
  return codec::Base64Encode(*cipher);
}

// The balance of a money text; nullopt for anything that does not read back to a number.
std::optional<float> Decipher(std::string_view text) {
  auto cipher = codec::Base64Decode(text);
  if (!cipher) return std::nullopt;
  auto key = MoneyKeyBytes();
  if (!key) return std::nullopt;
  auto plain = codec::AesDecrypt(AsBytes(*key), *cipher);
  if (!plain) return std::nullopt;
  // Decrypting with a wrong key can still yield bytes, so the result must also parse as a number
  // and pass IsBalance.
  float value = 0;
  if (!ParseFloat(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()),
                  value) ||
      !IsBalance(value))
    return std::nullopt;
  return value;
}

// Keeps an unreadable stored text before it is overwritten: under the backup key, or the first
// free numbered one, unless that text is already kept.
void BackUpUnreadableMoney() {
  std::string current = Prefs::GetString(MainManager::kMoneyKey);
  if (current.empty() || Decipher(current)) return;
  // Tries the backup key, then the same key with ".1", ".2" and so on, so an earlier backup of a
  // different text is not overwritten.
  for (int n = 0;; ++n) {
    std::string key = MainManager::kMoneyBackupKey;
    if (n > 0) key += "." + std::to_string(n);
    if (Prefs::HasKey(key) && Prefs::GetString(key) == current) return;
    if (!Prefs::HasKey(key)) {
      Prefs::SetString(key, current);
      log::Warning("Money: kept the unreadable money text under \"" + key + "\"");
      return;
    }
  }
}

bool StoreMoneyText(std::string_view plain) {
  // Enciphering comes first: without a key it fails here and the stored text stays as it was,
  // instead of being taken for unreadable and replaced.
  auto text = Encipher(plain);
  if (!text) return false;
  BackUpUnreadableMoney();
  Prefs::SetString(MainManager::kMoneyKey, *text);
  return true;
}

float ReadMoney() {
  std::string text = Prefs::GetString(MainManager::kMoneyKey);
  // The first read of a new wallet stores an enciphered 0. If that fails, the text stays empty and
  // the balance still reads as 0.
  if (text.empty()) {
    StoreMoneyText("0");
    text = Prefs::GetString(MainManager::kMoneyKey);
  }
  if (auto value = Decipher(text)) return *value;
  if (text != warnedMoneyText) {
    warnedMoneyText = text;
    log::Warning("Money: the stored money text cannot be read; the balance shows 0");
  }
  return 0;
}

// A packed date-time: decimal digits whose low 62 bits are the ticks (the kind bits dropped).
std::optional<DateTime> ReadPackedDateTime(const std::string& text) {
  int64_t packed = 0;
  // The whole text must be one number, so "123x" is rejected. A minus sign is accepted, because a
  // kind flag in the top bit makes the packed value negative.
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), packed);
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  int64_t ticks = packed & ((int64_t(1) << 62) - 1);
  if (ticks > DateTime::kMaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind::Utc);
}

// Labels the ticks as Utc without converting them, although the app clock runs five hours behind;
// stored moments compare correctly only with that same clock.
std::string PackedUtc(DateTime moment) {
  return DateTime(moment.ticks(), DateTimeKind::Utc).ToBinaryText();
}

}  // namespace

MainManager::MainManager()
    : NameInitials{"J", "J", "J", "R", "M", "A", "P", "S", "S", "G", "T", "J",
                   "L", "W", "E", "C", "H", "N", "F", "B", "V", "D", "K", "O"},
      GameStartDateTime(StartClockNow()) {}

int MainManager::Tickets() {
  int stored = Prefs::GetInt(kTicketsKey, 0);
  if (stored >= 0) return stored;
  WarnOnce(warnedTickets, std::to_string(stored),
           "Tickets: the stored count " + std::to_string(stored) + " is negative; it reads as 0");
  return 0;
}

void MainManager::AddTickets(int amount, const std::function<void()>& alongside) {
  // The 64-bit sum cannot overflow before the clamp: 2147483647 plus 10 stays 2147483647, and 30
  // minus 50 gives 0.
  int64_t sum = int64_t(Tickets()) + amount;
  int value = int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
  // Whatever alongside stores belongs to the same transaction as the ticket count.
  Prefs::Atomically([&] {
    Prefs::SetInt(kTicketsKey, value);
    if (alongside) alongside();
  });
  TicketsStored(value);
}

void MainManager::SetTickets(int value) {
  if (value < 0) {
    log::Warning("Tickets: refused to store a negative count " + std::to_string(value) +
                 "; storing 0");
    value = 0;
  }
  Prefs::SetInt(kTicketsKey, value);
  TicketsStored(value);
}

void MainManager::TicketsStored(int value) {
  // Written once the store holds the value (inside a transaction, once it commits): the log is
  // the wallet's audit trail.
  Prefs::AfterCommit([value] {
    log::Info("Wallet: tickets " + std::to_string(value));
    // The log gives the count of this write, while the label reads the store again and so shows
    // the latest one. The label is refreshed before the listeners run.
    if (TopUI::instance && TopUI::instance->TicketsText)
      TopUI::instance->TicketsText->SetText(std::to_string(Tickets()));
    OnTicketsChange.Invoke();
  });
}

float MainManager::Money() { return ReadMoney(); }

void MainManager::SetMoney(float value) {
  // NaN, infinity and negative values leave the stored balance as it was, whereas SetTickets
  // replaces a negative count with 0.
  if (!IsBalance(value)) {
    log::Warning("Money: refused to store a balance of " + FormatGeneral(value));
    return;
  }
  if (!StoreMoneyText(FormatGeneral(value))) return;
  if (TopUI::instance && TopUI::instance->MoneyText)
    TopUI::instance->MoneyText->SetText("$" + FormatGeneral(ReadMoney()));
}

// ISO 10126 padding contains random bytes, so the same balance can give different texts; compare
// balances through BalanceOf, not the texts.
std::optional<std::string> MainManager::MoneyTextOf(float balance) {
  return Encipher(FormatGeneral(balance));
}

std::optional<float> MainManager::BalanceOf(std::string_view moneyText) {
  return Decipher(moneyText);
}

// Stores as SetMoney does, but drops a bad balance without a warning and leaves the top bar's
// label alone.
void MainManager::EncryptMoney(float Sum) {
  if (IsBalance(Sum)) StoreMoneyText(FormatGeneral(Sum));
}

float MainManager::DecryptMoney() { return ReadMoney(); }

float MainManager::CurBonusMult() { return BoosterTime > 0 ? 2.0f : 1.0f; }

// Each level above 1 adds 0.1, so level 4 gives about 1.3; a level outside 1..kMaxLevel counts as
// the nearest end.
float MainManager::LevelMult(int level) {
  float mult = 1;
  for (int l = 1; l < std::clamp(level, 1, kMaxLevel); ++l) mult += 0.1f;
  return mult;
}

float MainManager::CurLevelMult() {
  float stored = Prefs::GetFloat(kMultiplierKey, 1);
  // NaN fails these comparisons too and falls through to the stored level. The upper limit comes
  // from LevelMult because its repeated float additions may differ slightly from a single
  // multiplication.
  if (stored >= 1 && stored <= LevelMult(kMaxLevel)) return stored;
  int level = std::clamp(Prefs::GetInt(kLevelKey, 1), 1, kMaxLevel);
  float implied = LevelMult(level);
  WarnOnce(warnedMultiplier, FormatGeneral(stored),
           "CurMultiplier " + FormatGeneral(stored) + " is outside 1.." +
               FormatGeneral(LevelMult(kMaxLevel)) + "; using " + FormatGeneral(implied) +
               ", the multiplier of level " + std::to_string(level));
  return implied;
}

float MainManager::CurSumRewardMult() { return CurBonusMult() * CurLevelMult(); }

void MainManager::ChangeScene(int ind) {
  auto& scenes = Engine::Current().scenes();
  PrevScene = scenes.activeIndex();
  scenes.LoadScene(ind);
}

// Going through ChangeScene also sets PrevScene, here to the reloaded scene itself.
void MainManager::ReloadScene() { ChangeScene(Engine::Current().scenes().activeIndex()); }

// The seed fixes both draws, so a seed keeps its name while the lists and the order of the draws
// stay the same. A surname "SMITH" with the initial "J" gives "Smith J."; without an instance or
// names the result is empty.
std::string MainManager::GetRandomName(int seed) {
  if (!instance || instance->Surnames.empty() || instance->NameInitials.empty()) return "";
  const auto& surnames = instance->Surnames;
  const auto& initials = instance->NameInitials;
  SeededRandom random(seed);
  std::string surname = surnames[random.Range(0, int(surnames.size()))];
  const std::string& initial = initials[random.Range(0, int(initials.size()))];
  for (size_t i = 0; i < surname.size(); ++i) {
    // std::toupper and std::tolower are undefined for negative values other than EOF, which a
    // plain char may hold.
    unsigned char c = surname[i];
    surname[i] = char(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return surname + " " + initial + ".";
}

// Adds the engine's running time to the start reading, so the device clock is not read again on
// each call.
DateTime MainManager::AppNow() const { return GameStartDateTime.AddSeconds(Time::timeAsDouble()); }

void MainManager::SetLottoRewardTime() {
  Prefs::SetString(kRewardTimeKey, PackedUtc(AppNow().AddHours(kLottoDelayHours)));
}

// Seconds until the draw: 28800 right after SetLottoRewardTime, negative once the draw has passed,
// and 0 when no readable moment is stored.
float MainManager::GetRewardCloseTime() const {
  std::string text = Prefs::GetString(kRewardTimeKey);
  if (text.empty()) return 0;
  auto draw = ReadPackedDateTime(text);
  if (!draw) {
    log::Warning("Lotto: the stored draw moment \"RewardTime\" is not a date; none is counted");
    return 0;
  }
  return float((*draw - AppNow()).totalSeconds());
}

void MainManager::RollOverDay() {
  std::string prevText = Prefs::GetString(kPrevLoginKey);
  if (!prevText.empty()) {
    auto prev = ReadPackedDateTime(prevText);
    if (!prev)
      log::Warning("Day rollover: \"PrevLoginTime\" is not a date; no reset this start");
    else if (prev->AddDays(1).day() == GameStartDateTime.day()) {
      Prefs::SetInt("FreeSpins", 2);
      for (const auto& game : miniGameIndexes) Prefs::SetInt(game + "Mission", 0);
    }
  }
  // Written even when the old text was missing or unreadable, so the next start has a valid date
  // to compare with.
  Prefs::SetString(kPrevLoginKey, PackedUtc(GameStartDateTime));
}

// Replaces the reading taken in Awake one frame later; RollOverDay has already used the earlier
// one.
Routine MainManager::CheckTimeData() {
  co_await NextFrame();
  GameStartDateTime = StartClockNow();
}

void MainManager::Awake() {
  Application::SetTargetFrameRate(60);
  if (instance && instance.get() != this) {
    Destroy(gameObject());  // its names would never be read: it goes at the end of the frame
    return;
  }
  instance = this;
  // The day rolls over before the hub's panels read the missions and spins: the manager wakes
  // first in the hub's build, so its first frame already shows the new day.
  GameStartDateTime = StartClockNow();
  RollOverDay();
  StartCoroutine(CheckTimeData());
  LoadSurnames();
  DontDestroyOnLoad(gameObject());
}

void MainManager::Update() {
  // A duplicate manager lives until the end of its frame and must not run the shared booster time
  // down a second time.
  if (instance.get() != this) return;
  if (BoosterTime > 0) BoosterTime -= Time::deltaTime();
}

namespace {
// The names of the surname resource's `text`. Every start checks and loads the same text, whose
// split took a twentieth of a simulated start, so the last text's names are kept for the process
// (another text, from another resource folder, is split anew).
const std::vector<std::string>& SurnamesOf(const std::string& text) {
  static std::string lastText;
  static std::vector<std::string> lastNames;
  static bool split = false;
  // A repeated text skips ParseSurnames and its duplicate warning. A different text overwrites the
  // vector behind references returned earlier, so LoadSurnames keeps a copy.
  if (!split || text != lastText) {
    lastNames = MainManager::ParseSurnames(text);
    lastText = text;
    split = true;
  }
  return lastNames;
}
}  // namespace

void MainManager::LoadSurnames() {
  Surnames = SurnamesOf(TextResources::Load("last-names").value_or(""));
  if (Surnames.empty())
    log::Warning("Surnames: \"last-names\" holds no names; generated names stay empty");
}

std::vector<std::string> MainManager::ParseSurnames(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // The empty piece after a final newline is no line.
      if (start < text.size()) lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::set<std::string, std::less<>> seen;
  std::vector<std::string> names;
  int duplicates = 0;
  for (auto& line : lines) {
    // The set takes its own copy, which leaves the line free to be moved into names. First
    // occurrences keep their order, as GetRandomName picks by index: lines A, B, A give A, B and
    // one duplicate.
    if (!seen.insert(line).second) {
      ++duplicates;
      continue;
    }
    names.push_back(std::move(line));
  }
  if (duplicates > 0)
    log::Warning("Surnames: skipped " + std::to_string(duplicates) +
                 " duplicate lines of \"last-names\"");
  return names;
}

// Stricter than MoneyKeyBytes, which checks the length alone.
platform::Result<> CheckMoneyKey(const AppSettings& settings) {
  return settings.CheckPrintableAscii(MainManager::kMoneyKeySetting, kMoneyKeyLength);
}

// Splitting the text here also fills the cache that LoadSurnames uses later.
platform::Result<> CheckSurnames() {
  auto text = TextResources::Load("last-names");
  if (!text) return platform::Fail("The surname resource \"last-names\" is missing");
  if (SurnamesOf(*text).empty())
    return platform::Fail("The surname resource \"last-names\" holds no names");
  return {};
}

}  // namespace core
