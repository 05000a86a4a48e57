#include "rewards/level_up_window.h"

#include <algorithm>
#include <cassert>

#include "ads/ads_manager.h"
#include "core/main_manager.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/object/template.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace rewards {

using namespace platform;

Ref<LevelUpWindow> LevelUpWindow::instance;

namespace {
const bool kStaticsReset = OnAppRestart([] { LevelUpWindow::instance = nullptr; });

constexpr const char* kStarsKey = "Stars";
constexpr const char* kLevelKey = core::MainManager::kLevelKey;
}  // namespace

void LevelUpWindow::Awake() { instance = this; }

void LevelUpWindow::Start() {
  int unclaimed = Prefs::GetInt(kUnclaimedRewardKey, 0);
  if (!offersUnclaimedOnStart || unclaimed <= 0) return;
  CurLevelUpReward = unclaimed;
  // Its chance to be doubled went with the window it was won in.
  if (levelUpDoubleTickets) levelUpDoubleTickets->gameObject().SetActive(false);
  if (BoosterLogo) BoosterLogo->SetActive(false);
  Show(CurrentLevel(), core::MainManager::CurLevelMult());
}

void LevelUpWindow::Show(int level, float mult) {
  if (MultText) MultText->SetText(FormatGeneral(mult) + "x");
  if (LevelUpWindowGO) LevelUpWindowGO->SetActive(true);
  if (LevelUpText)
    LevelUpText->SetText("Congratulations! You reached level " + std::to_string(level));
  if (LevelUpReward) LevelUpReward->SetText(std::to_string(CurLevelUpReward));
}

int LevelUpWindow::CurrentLevel() {
  int stored = Prefs::GetInt(kLevelKey, 1);
  int level = std::clamp(stored, 1, kMaxLevel);
  if (level != stored)
    log::Warning("CurLevel " + std::to_string(stored) + " is outside 1.." +
                 std::to_string(kMaxLevel) + "; using level " + std::to_string(level));
  return level;
}

int LevelUpWindow::BaseLevelUpReward(int level) {
  return level <= 4 ? 10 * level : 50 * (level / 5);
}

bool LevelUpWindow::AddStarsForLevelUp(int AddNum) {
  int stars = Prefs::GetInt(kStarsKey, 0) + AddNum;
  Prefs::SetInt(kStarsKey, stars);
  int level = CurrentLevel();
  if (stars < NeededLevelStars[level - 1]) return false;
  if (level >= kMaxLevel) return false;  // the stars keep growing at the top level

  int next = level + 1;
  core::MainManager& main = *core::MainManager::instance;
  float mult = core::MainManager::CurLevelMult() + 0.1f;
  // The new level and its reward are stored together: a kill at any moment keeps both or
  // neither, and a reward left unclaimed (added to any earlier one) is offered again.
  Prefs::Atomically([&] {
    Prefs::SetInt(kLevelKey, next);
    Prefs::SetInt(kStarsKey, 0);  // stars above the threshold are dropped: one level per call
    Prefs::SetFloat(core::MainManager::kMultiplierKey, mult);
    CurLevelUpReward =
        std::max(Prefs::GetInt(kUnclaimedRewardKey, 0), 0) +
        int(main.CurBonusMult() * main.CurLevelMult() * float(BaseLevelUpReward(next)));
    Prefs::SetInt(kUnclaimedRewardKey, CurLevelUpReward);
  });
  if (BoosterLogo) BoosterLogo->SetActive(core::MainManager::BoosterTime > 0);
  Show(next, mult);
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("success"), {});
  return true;
}

void LevelUpWindow::ShowRvLevelUpDoubleTickets() {
  if (!ads::AdsManager::instance) return;
  // The video may pay after this scene is gone; the reward then has nothing left to double.
  Ref<LevelUpWindow> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        if (self) self->LevelUpDoubleTickets();
      },
      "Level up double tickets");
}

void LevelUpWindow::LevelUpDoubleTickets() {
  CurLevelUpReward = 2 * CurLevelUpReward;
  Prefs::SetInt(kUnclaimedRewardKey, CurLevelUpReward);
  if (LevelUpReward) LevelUpReward->SetText(std::to_string(CurLevelUpReward));
  if (levelUpDoubleTickets) levelUpDoubleTickets->gameObject().SetActive(false);
}

void LevelUpWindow::FlyAndPay(bool inGame) {
  assert(core::MainManager::instance && core::TopUI::instance &&
         "the level-up claim needs the top bar");
  core::MainManager& main = *core::MainManager::instance;
  core::TopUI& top = *core::TopUI::instance;
  Vec3 from = transform().position();
  if (LevelUpReward && LevelUpReward->gameObject().childCount() > 0)
    from = LevelUpReward->gameObject().Child(0).transform().position();
  // The reward templates are built unrotated, so MoneyAnim's rotation is the identity.
  GameObject& copy = Instantiate(main.TicketsAnim, from, Quat::Identity(), gameObject().parent());
  Ref<GameObject> copyRef(copy);
  Ref<LevelUpWindow> self(this);
  int shown = CurLevelUpReward;
  copy.GetComponent<core::TicketsReceivingAnim>()->PlayAnim(
      *top.TicketsText, top.TicketsTextIcon->transform().position(), true, float(shown),
      [copyRef, self, shown, inGame] {
        if (copyRef) Destroy(*copyRef);
        if (inGame && core::TopUI::instance) core::TopUI::instance->HideUiInGame();
        // What the label shows when the tickets land is what is paid.
        core::MainManager::AddTickets(self ? self->CurLevelUpReward : shown,
                                      [] { Prefs::DeleteKey(kUnclaimedRewardKey); });
        AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip("coin"), {});
        // PrevScene keeps the -1 of the won mission, so this is a fresh start of the next one.
        if (inGame) Engine::Current().scenes().ReloadScene();
      });
}

void LevelUpWindow::ClaimLevelUp() {
  // The reward is on its way: a video doubling it now would come too late for the flight.
  if (levelUpDoubleTickets) levelUpDoubleTickets->SetInteractable(false);
  Ref<LevelUpWindow> self(this);
  core::TopUI::instance->ShowUiInGame([self] {
    if (self) self->FlyAndPay(true);
  });
}

void LevelUpWindow::ClaimLevelUpInMenu() {
  FlyAndPay(false);
  if (LevelUpWindowGO) LevelUpWindowGO->SetActive(false);
}

}  // namespace rewards
