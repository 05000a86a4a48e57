/*
 * Drives the cards of a mini-game scene and carries a won reward through to payment.
 * GamesManager::GameStarted is the shared gate: pausing and both results need it true, and a
 * result clears it. A win freezes its multipliers and ticket amount, CountReward animates the
 * label up to that amount, and the collect tap leads through LoadNextMission, FlyReward and
 * FinishMission in turn. From that tap on, collecting_ blocks the way to the hub, pausing and a
 * second collect. Update gives the back key to the topmost card, and LateUpdate compares CardUp
 * with covering_ to block or free the game's widgets.
 */
#include "core/session/in_game_ui.h"

#include <algorithm>
#include <cassert>

#include "ads/ads_manager.h"
#include "core/main_manager.h"
#include "core/panel_kit.h"
#include "core/session/games_manager.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/object/template.h"
#include "platform/scene/application.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/easing.h"
#include "platform/ui/canvas.h"
#include "platform/util/format.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

namespace core {

using namespace platform;
using panel_kit::PlaySound;

Ref<InGameUi> InGameUi::instance;

namespace {
const bool kStaticsReset = OnAppRestart([] { InGameUi::instance = nullptr; });

MainManager& Main() {
  assert(MainManager::instance && "a mini-game scene needs the MainManager of the hub");
  return *MainManager::instance;
}

// This and the small helpers below skip an unset reference, so a scene may leave out widgets it
// does not use.
void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetFill(const Ref<Image>& image, float amount) {
  if (image) image->SetFillAmount(amount);
}
void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
void Show(const Ref<Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}
void SetScale(const Ref<Image>& icon, float s) {
  if (icon) icon->transform().SetLocalScale({s, s, s});
}
bool Up(const Ref<GameObject>& screen) { return screen && screen->activeInHierarchy(); }
// What a tap on `button` does, when a tap could reach it now.
bool Press(const Ref<Button>& button) {
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  button->onClick.Invoke();
  return true;
}
// The template games' menus sort at 1; the session's cards go over them.
constexpr int kOverGameOrder = 10;
// The root canvases under `o` (hidden ones too), depth first: below a canvas there is none.
void CollectRootCanvases(GameObject& o, std::vector<Canvas*>& out) {
  std::vector<Canvas*> own = o.GetComponents<Canvas>();
  if (!own.empty()) {
    out.insert(out.end(), own.begin(), own.end());
    return;
  }
  for (auto& child : o.children()) CollectRootCanvases(*child, out);
}

}  // namespace

// GamesManager::Start uses the instance without a check, so it has to be set by then.
void InGameUi::Awake() { instance = this; }

void InGameUi::OnEnable() {
  // If both events report the same switch away, the second call finds the continue screen up and
  // returns.
  focusId_ = Application::focusEvent().Add([this](bool focused) {
    if (!focused) ShowContinueUi();
  });
  pauseId_ = Application::pauseEvent().Add([this](bool paused) {
    if (paused) ShowContinueUi();
  });
}

// The listeners capture a bare `this`, so they must not outlive the object; the ids kept by
// OnEnable identify them.
void InGameUi::OnDisable() {
  Application::focusEvent().Remove(focusId_);
  Application::pauseEvent().Remove(pauseId_);
}


// An unset inTournamentGame means an ordinary run. Whoever sets it must set ShowLoseUi too, since
// the result methods call that one without testing it.
bool InGameUi::InTournamentGame() const {
  return _tournamentsManager.inTournamentGame && _tournamentsManager.inTournamentGame();
}

GamesManager& InGameUi::games() const {
  assert(GamesManager::instance && "InGameUi needs the scene's GamesManager");
  return *GamesManager::instance;
}

std::string InGameUi::TaskText() const {
  return "Score " + std::to_string(games().neededScore) + " points!";
}
std::string InGameUi::ProgressText() const {
  return "You scored " + std::to_string(GamesManager::Score) + "/" +
         std::to_string(games().neededScore) + " points";
}
std::string InGameUi::RewardNameText() const {
  return "Mission " + std::to_string(games().missionNumber) + " Reward";
}
// Not clamped: 25 of 50 points gives 0.5, and 75 of 50 gives 1.5.
float InGameUi::Progress() const { return float(GamesManager::Score) / float(games().neededScore); }

void InGameUi::ShowStartUi() {
  if (InTournamentGame()) {
    Show(TournamentStartUi, true);
    if (TopUiTask) TopUiTask->gameObject().SetActive(false);
    // Hiding the slider's parent takes everything under it off the strip, not just the fill image.
    if (TopUiSlider && TopUiSlider->gameObject().parent())
      TopUiSlider->gameObject().parent()->SetActive(false);
    Show(TopUiTimer, true);
    return;
  }
  GamesManager& g = games();
  Show(StartUi, true);
  SetLabel(StartGameStars, std::to_string(g.MissionStars()));
  SetLabel(StartGameTask, TaskText());
  SetLabel(StartGameHighscore,
           "Your Highscore " + std::to_string(Prefs::GetInt(g.highscoreKey(), 0)) + " points");
  SetLabel(StartGameRewardName, RewardNameText());
  SetLabel(StartGameReward, std::to_string(g.ShownTickets()));
  // Before play there is nothing to pause, so the strip offers close. ShowContinueUi makes the
  // same swap; HideStartUi and HideContinueUi reverse it.
  Show(TopUiCloseBut, true);
  Show(TopUiPauseBut, false);
}

void InGameUi::PlayGameFunc() { games().StartGame(); }

void InGameUi::HideStartUi() {
  Show(StartUi, false);
  Show(TournamentStartUi, false);
  Show(TopUiCloseBut, false);
  Show(TopUiPauseBut, true);
}

void InGameUi::HideTutorial() { Show(TapToStartGo, false); }

void InGameUi::UpdateTopUi() {
  SetLabel(TopUiPoints, std::to_string(GamesManager::Score));
  SetLabel(TopUiTask, TaskText());
  SetFill(TopUiSlider, Progress());
}

// The attempt is over: the strip's pause would open the continue screen over the result, whose
// own buttons lead on.
void InGameUi::HideStripButtons() {
  Show(TopUiPauseBut, false);
  Show(TopUiCloseBut, false);
}

void InGameUi::Update() {
  if (!Input::GetKeyDown(Key::Back)) return;
  // The topmost thing takes the key, and only it: the session's cards lie over the game's menus.
  // The level-up window opens once a won reward has been paid, so it comes before the flight's
  // guard.
  rewards::LevelUpWindow* levelUp = rewards::LevelUpWindow::instance.get();
  // FinishMission leaves collecting_ set when this window opens, so with the two tests swapped the
  // key would be swallowed and never reach the claim button.
  if (levelUp && Up(levelUp->LevelUpWindowGO)) {
    Press(levelUp->claimButton);  // its one way out
  } else if (collecting_) {
    // the reward is flying: nothing may leave or pause now
  } else if (Up(LeaveUi)) {
    // The question lies over the win or continue screen, so it closes before either reacts: back
    // on a win asks, and back again returns to the win.
    HideLeaveUi();
  } else if (Up(WinUi)) {
    AskToLeave();
  } else if (Up(LoseUi)) {
    BackToMenu();
  } else if (paused()) {
    HideContinueUi();
  } else if (gameBack && gameBack()) {
    // one of the game's menus was closed or opened
  } else if (GamesManager::GameStarted) {
    // Reached only when gameBack is unset or declined the key; gameBack acts as well as answers,
    // so it is not called while a card is up.
    ShowContinueUi();
  } else if (TopUiCloseBut && TopUiCloseBut->gameObject().activeInHierarchy()) {
    BackToMenu();
  }
}

bool InGameUi::CardUp() const {
  rewards::LevelUpWindow* levelUp = rewards::LevelUpWindow::instance.get();
  return Up(WinUi) || Up(LoseUi) || Up(ContinueUi) || Up(LeaveUi) ||
         (levelUp && Up(levelUp->LevelUpWindowGO));
}

void InGameUi::LateUpdate() {
  // Acts on changes only, so the walk through the scene's canvases is not repeated each frame.
  // Opening the leave question over the win screen changes nothing here.
  if (CardUp() != covering_) CoverGame(!covering_);
}

void InGameUi::CoverGame(bool cover) {
  covering_ = cover;
  Canvas* own = nullptr;
  // Climbs the parents until a root canvas is found. That canvas is raised and not blocked, so the
  // cards on it still take taps.
  for (GameObject* o = &gameObject(); o && !own; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) own = c;
  if (own) own->sortingOrder = cover ? kOverGameOrder : 0;
  auto block = [cover](CanvasGroup& group) {
    // Lifting the cover sets both flags to true whatever they were before, so a game must not keep
    // a state of its own in these groups.
    group.interactable = !cover;
    group.blocksRaycasts = !cover;
  };
  // Only the root canvases of this scene: the persistent scene's overlays stay as they are.
  std::vector<Canvas*> canvases;
  for (auto& root : gameObject().scene().rootObjects()) CollectRootCanvases(*root, canvases);
  for (Canvas* canvas : canvases) {
    if (canvas == own) continue;
    GameObject& o = canvas->gameObject();
    auto* group = o.GetComponent<CanvasGroup>();
    block(group ? *group : o.AddComponent<CanvasGroup>());
  }
  // The session's own canvas was skipped above, so game widgets lying on it are blocked through
  // this group.
  if (gameWidgets) block(*gameWidgets);
}

void InGameUi::ShowWinUi() {
  if (!GamesManager::GameStarted) return;  // one result per attempt
  // Cleared before anything else, so AddScore ignores later points and a second result call stops
  // at the check above.
  GamesManager::GameStarted = false;
  if (ads::AdsManager::instance) ads::AdsManager::instance->RequestIntersectional();
  GamesManager& g = games();
  // Stored before the tournament branch, so a score ended here counts for the highscore in a
  // tournament too. ShowLoseUi stores none.
  if (Prefs::GetInt(g.highscoreKey(), 0) < GamesManager::Score)
    Prefs::SetInt(g.highscoreKey(), GamesManager::Score);
  if (InTournamentGame()) {  // the tournament takes the score here
    _tournamentsManager.ShowLoseUi(GamesManager::Score);
    return;
  }
  HideStripButtons();
  Show(WinUi, true);
  SetLabel(winGameStars, std::to_string(g.MissionStars()));
  SetLabel(WinGameProgress, ProgressText());
  SetLabel(WinGameRewardName, RewardNameText());
  SetLabel(WinGameReward, std::to_string(g.BaseTickets()));
  PlaySound("success");
  // Decided once: a booster that ends during the count or before the collect changes neither
  // what the label counts up to nor what is paid.
  MainManager& main = Main();
  winBonus_ = main.CurBonusMult();
  winLevel_ = main.CurLevelMult();
  // ShownTickets cuts toward zero: mission 2 has 30 base tickets, and a multiplier of 1.25 makes
  // 37 of 37.5.
  winTickets_ = g.ShownTickets();
  countRoutine_ = StartCoroutine(CountReward());
}

Routine InGameUi::PopIcon(Image& icon) {
  // Fades in while shrinking from 1.2 to 1; t is tested before it grows.
  for (float t = 0; t < 1;) {
    // Grows by twice the frame time, so the pop lasts about half a second.
    t += 2 * Time::deltaTime();
    icon.SetColor(Color::White().WithAlpha(Easing::EaseInOutQuad(0, 1, t)));
    float s = Easing::EaseInOutQuad(1.2f, 1, t);
    icon.transform().SetLocalScale({s, s, s});
    co_await NextFrame();
  }
}

Routine InGameUi::BlendReward(int from, float factor) {
  for (float t = 0; t < 1;) {
    t += 2 * Time::deltaTime();
    // The last step can carry t past 1; without the clamp the label would overshoot its target.
    float k = std::clamp(t, 0.0f, 1.0f);
    float v = float(from) + (factor * float(from) - float(from)) * k;
    SetLabel(WinGameReward, std::to_string(int(v)));
    co_await NextFrame();
  }
}

Routine InGameUi::CountReward() {
  counting_ = true;
  int r = games().BaseTickets();
  float bonus = winBonus_;
  if (bonus != 1) {
    if (WinGameBonusIcon) co_await PopIcon(*WinGameBonusIcon);
    co_await BlendReward(r, bonus);
  }
  // Cut to a whole number so the level phase starts where the label stopped. A base of 30 with a
  // bonus of 1.5 gives 45, and a level of 1.5 then blends toward 67.5, shown as 67.
  r = int(bonus * float(r));
  float level = winLevel_;
  if (level != 1) {
    SetScale(WinGameBonusIcon, 0);
    if (WinGameMultIcon) {
      if (GameObject* label = WinGameMultIcon->gameObject().FindChild("Text"))
        if (Text* text = label->GetComponent<Text>()) text->SetText(FormatGeneral(level) + "X");
      co_await PopIcon(*WinGameMultIcon);
    }
    co_await BlendReward(r, level);
  }
  SetScale(WinGameBonusIcon, 0);
  SetScale(WinGameMultIcon, 0);
  // The phases round on the way; the label ends on the amount that is paid.
  SetLabel(WinGameReward, std::to_string(winTickets_));
  counting_ = false;
}

void InGameUi::ShowResultUi() {
  if (GamesManager::instance && GamesManager::Score >= GamesManager::instance->neededScore)
    ShowWinUi();
  else
    ShowLoseUi();
}

void InGameUi::ResumeAttempt(int score) {
  if (collecting_) return;
  // The result may be a win that is still counting. A stopped routine never reaches its last line,
  // so counting_ is cleared by hand.
  StopCoroutine(countRoutine_);
  counting_ = false;
  Show(WinUi, false);
  Show(LoseUi, false);
  Show(TopUiPauseBut, true);
  // ShowLoseUi has already zeroed Score, so the score to go on with has to come from the caller.
  GamesManager::Score = score;
  GamesManager::GameStarted = true;
  UpdateTopUi();
}

void InGameUi::ShowLoseUi() {
  if (!GamesManager::GameStarted) return;  // one result per attempt
  GamesManager::GameStarted = false;
  if (ads::AdsManager::instance) ads::AdsManager::instance->RequestIntersectional();
  if (InTournamentGame()) {  // the tournament takes the score here
    _tournamentsManager.ShowLoseUi(GamesManager::Score);
    return;
  }
  GamesManager& g = games();
  HideStripButtons();
  Show(LoseUi, true);
  SetLabel(LoseGameStars, std::to_string(g.MissionStars()));
  SetLabel(LoseGameTask, TaskText());
  SetLabel(LoseGameProgress, ProgressText());
  SetLabel(LoseGameRewardName, RewardNameText());
  SetLabel(LoseGameReward, std::to_string(g.ShownTickets()));
  SetFill(LoseGameSlider, Progress());
  PlaySound("failure");
  // Zeroed only after the labels and the slider have read the score. A retry then starts from
  // nothing even where a reload keeps the score.
  GamesManager::CurLevel = 0;
  GamesManager::Score = 0;
}

void InGameUi::ShowContinueUi() {
  if (collecting_ || !GamesManager::GameStarted || paused()) return;
  GamesManager& g = games();
  Show(ContinueUi, true);
  SetLabel(ContinueGameTask, TaskText());
  SetLabel(ContinueGameProgress, ProgressText());
  SetLabel(ContinueGameRewardName, RewardNameText());
  SetLabel(ContinueGameReward, std::to_string(g.ShownTickets()));
  SetFill(ContinueGameSlider, Progress());
  // GameStarted stays true during a pause, so AskToLeave still sees an attempt at stake.
  Time::SetTimeScale(0);
  Show(TopUiCloseBut, true);
  Show(TopUiPauseBut, false);
}

void InGameUi::HideContinueUi() {
  // The leave question may be open over the continue screen and would otherwise stay up over the
  // running game.
  HideLeaveUi();
  Time::SetTimeScale(1);
  Show(ContinueUi, false);
  Show(TopUiCloseBut, false);
  Show(TopUiPauseBut, true);
}

bool InGameUi::paused() const { return Up(ContinueUi); }

void InGameUi::AskToLeave() {
  if (collecting_) return;
  bool win = Up(WinUi);
  if (!win && !GamesManager::GameStarted) return BackToMenu();  // nothing is at stake
  // The same sum LoadNextMission would pay: 37 tickets won and the video watched make 74.
  int tickets = DoubleWinTickets * winTickets_;
  SetLabel(LeaveQuestion,
           win ? "Leave without your " + std::to_string(tickets) + " tickets?" : "Leave the game?");
  SetLabel(LeaveStayText, win ? "COLLECT" : "No");
  SetLabel(LeaveGoText, win ? "Leave" : "Yes");
  Show(LeaveUi, true);
}

void InGameUi::HideLeaveUi() { Show(LeaveUi, false); }

void InGameUi::LeaveUiStay() {
  HideLeaveUi();
  // On a win, staying means collecting. Over the continue screen the question just closes and the
  // game stays paused.
  if (Up(WinUi)) LoadNextMission();
}

void InGameUi::LeaveUiGo() {
  HideLeaveUi();
  // From a win this pays nothing and skips FinishMission, so the mission is not stored as
  // completed.
  BackToMenu();
}

void InGameUi::LoadNextLevel() {
  // CurLevel is static and outlives the scene, but GamesManager::Start keeps it only if
  // SaveScoreAfterSceneReload is set and PrevScene is this scene; otherwise it returns to 0.
  GamesManager::CurLevel += 1;
  Main().ReloadScene();
}

void InGameUi::ReloadLevel() { Main().ReloadScene(); }

void InGameUi::BackToMenu() {
  if (collecting_) return;
  // The start and continue screens leave the time scale at 0, which would otherwise carry over
  // into the hub.
  Time::SetTimeScale(1);
  Main().ChangeScene(1);
}

void InGameUi::ShowRvWinGameDoubleTickets() {
  if (!ads::AdsManager::instance) return;
  // The video may pay after this scene is gone; the reward then has nothing left to double.
  Ref<InGameUi> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        if (self) self->WinGameDoubleTickets();
      },
      "Mini game win double tickets");
}

void InGameUi::WinGameDoubleTickets() {
  // The count-up must not write the single reward over the doubled one.
  StopCoroutine(countRoutine_);
  counting_ = false;
  SetScale(WinGameBonusIcon, 0);
  SetScale(WinGameMultIcon, 0);
  SetLabel(WinGameReward, std::to_string(2 * winTickets_));
  // winTickets_ keeps the single amount and only this factor changes, so a repeated call still
  // pays double and not fourfold.
  DoubleWinTickets = 2;
  Show(winDoubleTickets, false);
}

void InGameUi::LoadNextMission() {
  if (collecting_) return;
  // Set before the top bar is asked to show, so a second tap cannot start another flight while it
  // opens.
  collecting_ = true;
  int reward = DoubleWinTickets * winTickets_;
  Ref<InGameUi> self(this);
  TopUI::instance->ShowUiInGame([self, reward] {
    if (self) self->FlyReward(reward);
  });
}

void InGameUi::FlyReward(int reward) {
  MainManager& main = Main();
  // The fallback start point, used when the reward label or its marker child is missing.
  Vec3 from = transform().position();
  if (WinGameReward && WinGameReward->gameObject().childCount() > 0)
    from = WinGameReward->gameObject().Child(0).transform().position();
  // The reward templates are built unrotated, so MoneyAnim's rotation is the identity.
  GameObject& copy = Instantiate(main.TicketsAnim, from, Quat::Identity(), &gameObject());
  Ref<GameObject> copyRef(copy);
  Ref<InGameUi> self(this);
  TopUI& top = *TopUI::instance;
  copy.GetComponent<TicketsReceivingAnim>()->PlayAnim(*top.TicketsText,
                                                      top.TicketsTextIcon->transform().position(),
                                                      true, float(reward), [copyRef, self, reward] {
                                                        if (copyRef) Destroy(*copyRef);
                                                        if (TopUI::instance)
                                                          TopUI::instance->HideUiInGame();
                                                        // Paid before FinishMission, which can reload the
                                                        // scene, and outside the `self` check, so the
                                                        // payment does not depend on this screen still
                                                        // existing.
                                                        MainManager::AddTickets(reward);
                                                        PlaySound("coin");
                                                        if (self) self->FinishMission();
                                                      });
}

void InGameUi::FinishMission() {
  GamesManager& g = games();
  // The key holds the last completed mission. A stored 3 means mission 4 was played, so 4 is
  // written; from 4 on the value is left alone.
  if (Prefs::GetInt(g.missionKey(), 0) <= 3) Prefs::SetInt(g.missionKey(), g.missionNumber);
  GamesManager::CurLevel = 0;
  MainManager::PrevScene = -1;  // the reload below is a fresh start
  // The stars are added inside this test. With no window, or a false result, the scene reloads for
  // the next mission; a true result leaves that step to the window.
  if (!rewards::LevelUpWindow::instance ||
      !rewards::LevelUpWindow::instance->AddStarsForLevelUp(g.MissionStars()))
    Engine::Current().scenes().ReloadScene();
  else
    Show(WinUi, false);  // paid: the level-up window is the one card now
}

}  // namespace core
