#pragma once
// The player's state for the whole run of the app: tickets, money (stored only as its cipher
// text), the booster and level multipliers, the start clock and the once-per-start day rollover,
// the lotto draw moment, generated names and scene switching. Exactly one manager lives; it sits
// in the hub scene, survives every later load, and a second copy destroys itself.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/template.h"
#include "platform/render/picture.h"
#include "platform/util/date_time.h"
#include "platform/util/event.h"
#include "platform/util/result.h"

namespace platform {
class AppSettings;
}

namespace core {

class MainManager : public platform::Behaviour {
 public:
  static platform::Ref<MainManager> instance;
  // Build index of the scene left by the last scene change (-1 after a finished mission).
  static int PrevScene;
  // Seconds of booster left; the booster doubles rewards while this is above 0. Not persisted.
  static float BoosterTime;
  static platform::PictureRef ProfilePic;
  static const std::array<std::string, 5> miniGameIndexes;
  static const std::array<std::string, 5> miniGameNames;
  static const std::array<int, 9> miniGameScenes;
  // Raised after every change of tickets through SetTickets.
  static platform::Event<> OnTicketsChange;

  // Settings keys of the wallet and the clock.
  static constexpr const char* kTicketsKey = "Tickets";
  static constexpr const char* kMoneyKey = "MoneyStr";
  static constexpr const char* kMoneyBackupKey = "MoneyStr.unreadable";
  static constexpr const char* kMultiplierKey = "CurMultiplier";
  // The player's level (owned by the level-up window) and the highest one.
  static constexpr const char* kLevelKey = "CurLevel";
  static constexpr int kMaxLevel = 30;
  static constexpr const char* kPrevLoginKey = "PrevLoginTime";
  static constexpr const char* kRewardTimeKey = "RewardTime";
  // The deployment setting that keys the money cipher.
  static constexpr const char* kMoneyKeySetting = "HUB_MONEY_KEY";

  platform::Template TicketsAnim;  // carries a TicketsReceivingAnim
  platform::Template MoneyAnim;
  std::vector<std::string> Surnames;
  std::vector<std::string> NameInitials;
  std::vector<platform::PictureRef> miniGameIcons;
  // UTC now - 5 h, taken at construction and again one frame after creation.
  platform::DateTime GameStartDateTime;

  MainManager();

  // Tickets under "Tickets" (default 0; a negative stored count reads as 0 with a warning).
  // Writing logs "Wallet: tickets N" once stored, refreshes the top bar, raises OnTicketsChange;
  // a negative count is stored as 0, with a warning.
  static int Tickets();
  static void SetTickets(int value);
  // Pays (or, negative, takes) tickets; the sum stops at 0 and at INT_MAX instead of wrapping.
  // `alongside` writes what must land with the payment or not at all (a claim cleared): both
  // go to the store in one transaction.
  static void AddTickets(int amount, const std::function<void()>& alongside = {});
  // The balance read from the money text. Writing stores a new money text and refreshes the top
  // bar's "$" label; it does not raise OnTicketsChange. A balance that is not a finite number of
  // at least 0 is refused with a warning and nothing is stored.
  static float Money();
  static void SetMoney(float value);

  // Stores the money text of Sum under "MoneyStr" (an unreadable old text is kept as a backup).
  void EncryptMoney(float Sum);
  // The money text of a balance (Base64 of AES-256-ECB over its general-format text) under the
  // current money key; nullopt without a valid key. Each call gives a different text.
  static std::optional<std::string> MoneyTextOf(float balance);
  // The balance a money text holds; nullopt when it does not read back to a number.
  static std::optional<float> BalanceOf(std::string_view moneyText);
  // The stored balance; writes the text of "0" first when none is stored. An unreadable text
  // gives 0 with one warning line and stays stored.
  float DecryptMoney();

  // 2 while the booster runs, else 1.
  static float CurBonusMult();
  // The level multiplier under "CurMultiplier" (default 1). A stored value outside the range the
  // levels reach (1 to LevelMult(kMaxLevel); NaN, a negative, a huge one) reads as the value the
  // stored level implies, with one warning.
  static float CurLevelMult();
  // The multiplier of a level: 1 plus 0.1 for each level-up, summed in single precision as the
  // level-ups add it.
  static float LevelMult(int level);
  // CurBonusMult() x CurLevelMult(), single precision: the factor of every ticket reward.
  static float CurSumRewardMult();

  // Records the active scene in PrevScene and loads `ind` at the end of the frame.
  void ChangeScene(int ind);
  // Records the active scene in PrevScene and loads it again.
  void ReloadScene();

  // The generated player name of a seed ("Smith J."): same seed, same name, on every device.
  static std::string GetRandomName(int seed);

  // Stores the next lotto draw moment: app time now + 8 hours.
  void SetLottoRewardTime();
  // Seconds from app time now to the stored draw moment (negative once passed); 0 when none.
  float GetRewardCloseTime() const;

  // The day rollover, once per start, when the surviving manager wakes: on the first start of
  // the next calendar day (app clock) "FreeSpins" is 2 and the missions are 0 again; the start
  // clock is stored under "PrevLoginTime".
  void RollOverDay();
  // One frame after the surviving manager wakes: the start clock is taken again.
  platform::Routine CheckTimeData();

  // The app clock now: GameStartDateTime plus the game clock.
  platform::DateTime AppNow() const;

  // The surname list of a resource text: its lines split at "\n" (a "\r" stays part of its line),
  // duplicates skipped with one warning.
  static std::vector<std::string> ParseSurnames(std::string_view text);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void LoadSurnames();
  // After "Tickets" holds `value`: the log line, the top bar, OnTicketsChange.
  static void TicketsStored(int value);
};

// Success when the money key setting holds exactly 32 printable ASCII characters, else the
// message to stop the app with (it names the setting, never the value).
platform::Result<> CheckMoneyKey(const platform::AppSettings& settings);
// Success when the surname resource "last-names" holds at least one name, else the message to
// stop the app with.
platform::Result<> CheckSurnames();

}  // namespace core
