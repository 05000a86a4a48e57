#pragma once
// Stars and levels: won missions and tournaments add stars; reaching the current level's
// threshold raises the level by one, starts the stars again from zero, adds 0.1 to the level
// multiplier and opens a window that pays a ticket reward (doubled once by a rewarded video).
// One window lives in the hub and one in each mini-game scene.
#include <array>

#include "core/main_manager.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rewards {

class LevelUpWindow : public platform::Behaviour {
 public:
  // The window of the current scene, set when it is created.
  static platform::Ref<LevelUpWindow> instance;

  static constexpr int kMaxLevel = core::MainManager::kMaxLevel;
  // Stars needed to leave level L (entry L - 1); the last is never used as a threshold.
  static constexpr std::array<int, kMaxLevel> NeededLevelStars{
      30,    30,    70,    120,   180,   360,   600,    960,    1360,   1900,
      2700,  3600,  4600,  5800,  7200,  9000,  11000,  13500,  16500,  20000,
      24300, 29500, 36500, 46000, 60000, 79000, 104000, 139000, 189000, 259000};

  // Layout values.
  platform::Ref<platform::GameObject> LevelUpWindowGO;
  platform::Ref<platform::Button> levelUpDoubleTickets;
  // The claim, the window's one way out (the back key presses it in a mini-game).
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::GameObject> BoosterLogo;
  // Title, ticket reward (its first child marks where the flying tickets start), multiplier.
  platform::Ref<platform::Text> LevelUpText, LevelUpReward, MultText;

  // Reward of the level-up on show; 1 before the first level-up.
  int CurLevelUpReward = 1;
  // The hub's window offers a reward left unclaimed (the app was closed or killed while a
  // window was open) again when the hub starts.
  bool offersUnclaimedOnStart = false;

  // The reward of a level-up is stored with the level, as one write, until it is claimed.
  static constexpr const char* kUnclaimedRewardKey = "UnclaimedLevelUpReward";

  // Adds stars; true when the level rose and the window is now open (one level per call).
  bool AddStarsForLevelUp(int AddNum);
  // Bound to levelUpDoubleTickets: offers the "Level up double tickets" video.
  void ShowRvLevelUpDoubleTickets();
  // Claim in a mini-game scene: top bar slides in, tickets fly and are paid, the scene reloads
  // as a fresh start of the next mission.
  void ClaimLevelUp();
  // Claim in the hub: tickets fly and are paid, the window hides.
  void ClaimLevelUpInMenu();

  // The stored level, clamped to 1..30 (a damaged store may hold anything).
  static int CurrentLevel();
  // Tickets of a level-up to `level` before multipliers.
  static int BaseLevelUpReward(int level);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LevelUpDoubleTickets();
  // Shows the window for the stored level with CurLevelUpReward.
  void Show(int level, float mult);
  // Flies the reward to the top bar and pays it; in a mini-game the bar then slides out and the
  // scene reloads.
  void FlyAndPay(bool inGame);
};

}  // namespace rewards
