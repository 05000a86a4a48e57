/*
 * Runs the lotto as three screens, chosen in UpdateLottoUi from the stored picks and TimeToClose:
 * waiting while time is left, results once it has run out, and choosing when no valid picks are
 * stored. Picking fills PickedNumbers, confirming stores them with the draw moment, and Update
 * rebuilds the panel when the countdown ends. Collecting swaps the picks for an owed prize in the
 * store, and Pay credits it and clears the debt after the flight. The draw itself is not stored:
 * each rebuild of the results makes a new one.
 */
#include "rewards/lotto_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/ads_manager.h"
#include "core/main_manager.h"
#include "core/tickets_receiving_anim.h"
#include "core/top_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/object/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "platform/util/static_reset.h"
#include "core/panel_kit.h"

namespace rewards {

using namespace platform;

Ref<LottoUi> LottoUi::instance;
float LottoUi::TimeToClose = LottoUi::kDrawDelaySeconds;

namespace {
// The last damaged set of picks warned about, so it is reported once, not on every rebuild.
std::optional<LottoUi::Numbers> warnedPicks;
// The last damaged owed prize warned about.
std::optional<int> warnedUnclaimed;

// The constant exists only to register the callback during static initialisation; the statics
// would otherwise carry the last run's window, countdown and reported warnings into a restart.
const bool kStaticsReset = OnAppRestart([] {
  LottoUi::instance = nullptr;
  LottoUi::TimeToClose = LottoUi::kDrawDelaySeconds;
  warnedPicks.reset();
  warnedUnclaimed.reset();
});

// The label of a matched drawn number: opaque dark grey.
constexpr Color kMatchedLabel = Color::Hex(0x323232);

// Slots 0 to 4 are the main numbers and slot 5 the lucky one, so the lucky pick is stored under
// "LottoPickedNumbers_5".
std::string PickKey(int slot) { return LottoUi::kPickKeyPrefix + std::to_string(slot); }

const char* UnclaimedKey(bool money) {
  return money ? LottoUi::kUnclaimedMoneyKey : LottoUi::kUnclaimedTicketsKey;
}

// Looks only at the first count entries, and a count of 0 finds nothing. Draw depends on this,
// because its array has no values yet beyond the slots already filled.
bool Contains(const LottoUi::Numbers& numbers, int n, int count = LottoUi::kSlots) {
  return std::find(numbers.begin(), numbers.begin() + count, n) != numbers.begin() + count;
}

void SetLook(const Ref<Image>& image, const NumberLook& look) {
  if (!image) return;
  image->sprite = look.sprite;
  image->SetColor(look.color);
}

NumberLook LookOf(const Ref<Image>& image) {
  return image ? NumberLook{image->sprite, image->color()} : NumberLook{};
}

// The label that is the first child of a slot or button.
Text* LabelOf(const GameObject* holder) {
  if (!holder || holder->childCount() == 0) return nullptr;
  return holder->Child(0).GetComponent<Text>();
}
Text* LabelOf(const Ref<Image>& image) { return image ? LabelOf(&image->gameObject()) : nullptr; }

void SetLabel(Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The whole text must be one number: "12" gives 12, while an empty text, "12a", " 7" or a value
// too large for an int gives nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void SetActive(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void PlaySound(const char* clip) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(clip), {});
}
}  // namespace

void LottoUi::Start() {
  instance = this;
  // The empty and unmatched looks are read from the layout's images, so this must come before
  // UpdateLottoUi, which recolours them. One image stands for its whole group, so the layout has
  // to give the five main slots the same look.
  PickScreenNoNum = LookOf(PickedNumbersImgs[0]);
  PickScreenLuckyNoNum = LookOf(PickedNumbersImgs[kLuckySlot]);
  ResultsScreenNotMatchedYel = LookOf(WinNumbersImgs[0]);
  ResultsScreenNotMatchedGreen = LookOf(WinNumbersImgs[kLuckySlot]);
  ResultsScreenNotMatchedGrey = LookOf(PlayerNumbersImgs[0]);
  // Without a MainManager the countdown is 0, so the panel goes straight to results or choosing.
  TimeToClose = core::MainManager::instance ? core::MainManager::instance->GetRewardCloseTime() : 0;
  PayUnclaimedPrize();
  UpdateLottoUi();
}

void LottoUi::PayUnclaimedPrize() {
  for (bool money : {false, true}) {
    const char* key = UnclaimedKey(money);
    int owed = Prefs::GetInt(key, 0);
    if (owed == 0) continue;
    // The upper bound leaves room for the prizes that can be owed: three matches doubled by the
    // video come to 2400. A value outside the range stays in the store unpaid, and remembering it
    // keeps the same value from being logged at every start.
    if (owed < 0 || owed > kLargestPrize) {
      if (warnedUnclaimed != owed)
        log::Warning("Lotto: the owed prize \"" + std::string(key) + "\" is " +
                     std::to_string(owed) + ", not a prize of 1.." + std::to_string(kLargestPrize) +
                     "; it is not paid");
      warnedUnclaimed = owed;
      continue;
    }
    log::Info("Lotto: paying " + std::to_string(owed) + (money ? " money" : " tickets") +
              " owed by a collect that did not finish");
    // Pay also removes the key, so the next start reads 0 and pays nothing.
    Pay(owed, money);
  }
}

void LottoUi::Update() {
  // With no draw pending there is nothing to count. This also makes the rebuild at the end run
  // once, in the frame where the time reaches zero.
  if (TimeToClose <= 0) return;
  // Taken from the stored draw moment every frame: a float counted down by each frame's time
  // loses a frame's worth of rounding per frame this close to 28800 s and ran minutes fast.
  if (core::MainManager::instance)
    TimeToClose = core::MainManager::instance->GetRewardCloseTime();
  else
    TimeToClose -= Time::deltaTime();
  std::string text = TimerText(TimeToClose);
  if (TimerTextMenuBut) TimerTextMenuBut->SetText(text);
  if (TimerTextPickedScreen) TimerTextPickedScreen->SetText(text);
  if (TimeToClose <= 0) UpdateLottoUi();
}

std::string LottoUi::TimerText(float secondsLeft) {
  // For 25241.9 seconds, s is 25241 and h is 7; the 41 seconds left over round up to one minute,
  // giving "Result in 7h 01m".
  int s = int(secondsLeft);
  int h = s / 3600;
  int m = int(std::ceil(float(s - 3600 * h) / 60));
  return "Result in " + std::to_string(h) + "h " + FormatPadded(m, 2) + "m";
}

std::optional<LottoUi::Numbers> LottoUi::StoredPicks() {
  Numbers picks;
  for (int i = 0; i < kSlots; ++i) picks[i] = Prefs::GetInt(PickKey(i), -1);
  // Six times -1 is the normal state without a confirmed set, so it returns without a warning.
  if (std::all_of(picks.begin(), picks.end(), [](int n) { return n == -1; })) return std::nullopt;
  bool valid = std::all_of(picks.begin(), picks.end(), [](int n) { return n >= 0 && n < 60; });
  // Each main number is compared with the main numbers before it. {4, 9, 17, 9, 30, 2} fails at i
  // = 3, where 9 is found again. The lucky number is left out of the check because it may repeat a
  // main one: {4, 9, 17, 22, 30, 9} is valid.
  for (int i = 1; i < kMainNumbers && valid; ++i) valid = !Contains(picks, picks[i], i);
  if (valid) return picks;
  // The panel is rebuilt often, so a damaged set is logged only when it differs from the last one
  // reported.
  if (warnedPicks != picks) {
    warnedPicks = picks;
    log::Warning(
        "Lotto: the stored picks \"LottoPickedNumbers_0\" to \"LottoPickedNumbers_5\" are not "
        "five distinct numbers of 0..59 and a lucky number; no pick is counted");
  }
  return std::nullopt;
}

void LottoUi::UpdateLottoUi() {
  // Read from the store on every rebuild, so clearing the picks there is enough to bring back the
  // choose screen.
  std::optional<Numbers> picks = StoredPicks();
  // A draw moment without picks to draw for (damaged picks) waits for nothing.
  if (!picks) TimeToClose = std::min(TimeToClose, 0.0f);
  SetActive(ChooseScreen, false);
  SetActive(PickedScreen, false);
  SetActive(ResultsScreen, false);
  // The parent of the countdown text is the badge on the hub tile, which is shown only while a
  // draw is pending.
  if (TimerTextMenuBut && TimerTextMenuBut->gameObject().parent())
    TimerTextMenuBut->gameObject().parent()->SetActive(TimeToClose > 0);

  // picks holds a value here, because without picks the time was cut to at most 0 above.
  if (TimeToClose > 0) {
    SetActive(Flare, false);
    if (ButtonText) ButtonText->SetText("You picked the numbers");
    for (int j = 0; j < kSlots; ++j) {
      if (PickedScreenNumbers[j]) PickedScreenNumbers[j]->SetText(std::to_string((*picks)[j]));
      // The confirmed numbers now live in the store, so the working set is emptied for the next
      // round; PickNumber depends on -1 entries and a count of 0 to start again at slot 0.
      PickedNumbers[j] = -1;
    }
    std::string text = TimerText(TimeToClose);
    if (TimerTextMenuBut) TimerTextMenuBut->SetText(text);
    if (TimerTextPickedScreen) TimerTextPickedScreen->SetText(text);
    SetActive(PickedScreen, true);
    PickedNumbersCount = 0;
    return;
  }
  SetActive(Flare, true);
  if (picks)
    ShowResultsState(*picks);
  else
    ShowChooseState();
}

void LottoUi::ShowChooseState() {
  if (ButtonText) ButtonText->SetText("PICK THE NUMBERS!");
  for (int i = 0; i < kMainNumbers; ++i) {
    SetLook(PickedNumbersButtons[i], NotPickedNumberSprite);
    SetLabel(LabelOf(PickedNumbersImgs[i]), "");
    SetLook(PickedNumbersImgs[i], PickScreenNoNum);
  }
  SetLook(PickedNumbersImgs[kLuckySlot], PickScreenLuckyNoNum);
  // Random pick and confirm occupy the same spot in the layout, so one has to be hidden when the
  // other is shown.
  SetActive(RandomPickBut, true);
  SetActive(ConfirmBut, false);
  SetActive(ChooseScreen, true);
}

void LottoUi::ShowResultsState(const Numbers& picks) {
  if (ButtonText) ButtonText->SetText("TAKE YOUR WINNINGS!");
  // The lock set by GetReward stays on through choosing and waiting, and is released only here,
  // when a new draw is put up.
  collecting_ = false;
  ShowDraw(picks, Draw(picks, core::MainManager::Money()));
}

// First gives all twelve slots their unmatched look, then marks the matches over it; in the other
// order the marks would be wiped.
void LottoUi::ShowDraw(const Numbers& picks, const Numbers& drawn) {
  MatchedNumbers = 0;
  for (int k = 0; k < kSlots; ++k) {
    SetLabel(LabelOf(WinNumbersImgs[k]), std::to_string(drawn[k]));
    SetLabel(LabelOf(PlayerNumbersImgs[k]), std::to_string(picks[k]));
    SetLook(WinNumbersImgs[k],
            k == kLuckySlot ? ResultsScreenNotMatchedGreen : ResultsScreenNotMatchedYel);
    SetLook(PlayerNumbersImgs[k], ResultsScreenNotMatchedGrey);
    // A draw shown earlier in this run may have darkened the label.
    if (Text* label = LabelOf(WinNumbersImgs[k])) label->SetColor(Color::White());
  }
  for (int l = 0; l < kMainNumbers; ++l) {
    // Main numbers match by value, wherever they were drawn. If picks[2] is 17 and 17 was drawn
    // second, l is 2 and i is 1, and both balls are marked. The drawn numbers are distinct, so one
    // pick matches at most one ball.
    auto at = std::find(drawn.begin(), drawn.begin() + kMainNumbers, picks[l]);
    if (at == drawn.begin() + kMainNumbers) continue;
    int i = int(at - drawn.begin());
    ++MatchedNumbers;
    SetLook(PlayerNumbersImgs[l], YellowNumber);
    SetLook(WinNumbersImgs[i], YellowNumber);
    if (Text* label = LabelOf(WinNumbersImgs[i])) label->SetColor(kMatchedLabel);
  }
  // The lucky number counts only against the lucky ball; the same number drawn as a main one earns
  // nothing.
  luckyMatched_ = drawn[kLuckySlot] == picks[kLuckySlot];
  if (luckyMatched_) {
    ++MatchedNumbers;
    SetLook(PlayerNumbersImgs[kLuckySlot], GreenNumber);
    SetLook(WinNumbersImgs[kLuckySlot], GreenNumber);
    if (Text* label = LabelOf(WinNumbersImgs[kLuckySlot])) label->SetColor(kMatchedLabel);
  }

  // Up to three matches pay tickets and may be doubled; from four on the prize is money. GetReward
  // uses the same limit, so the two must change together.
  SetActive(DoubleTicketsBut, MatchedNumbers < 4);
  SetActive(TicketsIcon, MatchedNumbers < 4);
  SetActive(MoneyIcon, MatchedNumbers > 3);
  // This text is the only record of the amount: the video doubles it and GetReward reads it back,
  // so it must stay a plain number.
  if (Reward) Reward->SetText(std::to_string(PrizeFor(MatchedNumbers, luckyMatched_).amount));
  SetActive(ResultsScreen, true);
}

LottoUi::Numbers LottoUi::Draw(const Numbers& picks, float money) {
  Numbers drawn;
  for (;;) {
    // A number already in an earlier slot is drawn again, which keeps all six distinct.
    for (int k = 0; k < kSlots; ++k) {
      do drawn[k] = Random::Range(0, kBoardSize);
      while (Contains(drawn, drawn[k], k));
    }
    // An unsuitable draw is thrown away whole and made anew. With four in common, a balance of
    // 0.69 accepts it and 0.70 does not.
    int common = CountCommon(drawn, picks);
    if (common < 4 || (common == 4 && money <= kFourMatchMoneyCap)) return drawn;
  }
}

// This count is never below MatchedNumbers, so limiting it also limits the prize. With picks 1, 2,
// 3, 4, 5 and lucky 6, a draw of 6, 1, 2, 3, 40 and lucky 7 has four in common but only three
// matches, since 6 was not drawn as the lucky number.
int LottoUi::CountCommon(const Numbers& drawn, const Numbers& picks) {
  return int(std::count_if(drawn.begin(), drawn.end(), [&](int n) { return Contains(picks, n); }));
}

LottoUi::Prize LottoUi::PrizeFor(int matches, bool luckyMatched) {
  switch (matches) {
    case 0:
      return {250, false};
    case 1:
      return {500, false};
    case 2:
      return {750, false};
    case 3:
      return {1200, false};
    case 4:
      return {3, true};
    case 5:
      // Five matches including the lucky number mean only four main ones and pay 100; all five
      // main numbers without it pay 500.
      return {luckyMatched ? 100 : 500, true};
    default:
      return {10000, true};
  }
}

void LottoUi::PickNumberBut(GameObject& pressed) {
  Text* label = LabelOf(&pressed);
  auto number = label ? ParseInt(label->text()) : std::nullopt;
  if (!number) {
    log::Warning("Lotto: the board button " + pressed.name() + " holds no number");
    return;
  }
  PickNumber(*number, pressed);
}

void LottoUi::PickNumber(int CurNumber, GameObject& CurBut) {
  Ref<Image> button(CurBut.GetComponent<Image>());
  if (PickedNumbersCount < kMainNumbers) {
    // While main numbers are being picked, unused slots hold -1, which no board number equals, so
    // only a real repeat is refused.
    if (Contains(PickedNumbers, CurNumber)) return;
    int c = PickedNumbersCount;
    PickedNumbers[c] = CurNumber;
    PickedNumbersButtons[c] = button;
    SetLook(button, PickedNumberButSprite);
    SetLook(PickedNumbersImgs[c], PickedNumberSprite);
    SetLabel(LabelOf(PickedNumbersImgs[c]), std::to_string(CurNumber));
    // On the fifth main number the board buttons return to their free look, ready for the lucky
    // pick; the chosen numbers stay visible in the slots above.
    if (c == kMainNumbers - 1) {
      for (int i = 0; i < kMainNumbers; ++i)
        SetLook(PickedNumbersButtons[i], NotPickedNumberSprite);
      if (PickScreenDescription)
        PickScreenDescription->SetText(
            "<color=#989898>Pick 5 numbers</color> \n <b>Then pick your lucky number</b>");
    }
    PickedNumbersCount = c + 1;
    PlaySound("pop");
    return;
  }
  // All marks are cleared before the new button is stored and coloured. Slot 5 still refers to the
  // previous lucky button at this point, so storing first would leave that one highlighted, and
  // colouring first would lose the mark when the same button is pressed twice.
  for (int i = 0; i < kSlots; ++i) SetLook(PickedNumbersButtons[i], NotPickedNumberSprite);
  PickedNumbersButtons[kLuckySlot] = button;
  SetLook(button, PickedLuckyNumberButSprite);
  SetLook(PickedNumbersImgs[kLuckySlot], PickedLuckyNumberSprite);
  SetLabel(LabelOf(PickedNumbersImgs[kLuckySlot]), std::to_string(CurNumber));
  PickedNumbers[kLuckySlot] = CurNumber;
  SetActive(RandomPickBut, false);
  SetActive(ConfirmBut, true);
  PlaySound("pop");
}

void LottoUi::RandomPick() {
  if (Board) Board->Build();  // a pick may come before the board was ever shown
  if (!ButtonsParent || ButtonsParent->childCount() == 0) return;
  int count = int(ButtonsParent->childCount());
  int n;
  // The child index is taken as the number itself, which holds because the board is built in order
  // from 0 to 59. Unlike a press on the board, this never repeats a main number as the lucky one.
  do n = Random::Range(0, count);
  while (Contains(PickedNumbers, n));
  PickNumber(n, ButtonsParent->Child(size_t(n)));
}

void LottoUi::ConfirmButFunc() {
  // Only a full set can be confirmed; the confirm button shows once the lucky number is picked.
  if (PickedNumbersCount < kMainNumbers || PickedNumbers[kLuckySlot] < 0) return;
  for (int i = 0; i < kSlots; ++i) Prefs::SetInt(PickKey(i), PickedNumbers[i]);
  if (!core::MainManager::instance) return;
  // The draw moment must be stored before the time left is read, and the time must be set before
  // the rebuild; with a time of 0 the rebuild would show results at once.
  core::MainManager::instance->SetLottoRewardTime();
  TimeToClose = core::MainManager::instance->GetRewardCloseTime();
  UpdateLottoUi();
  PlaySound("success");
}

void LottoUi::GetReward() {
  // One collect per draw: the prize is on its way until the panel has slid out.
  if (collecting_ || !core::MainManager::instance || !core::TopUI::instance) return;
  collecting_ = true;
  bool money = MatchedNumbers > 3;
  // Read from the label, so a doubling by the video is included.
  int amount = Reward ? ParseInt(Reward->text()).value_or(0) : 0;
  // The picks go and the prize is owed in one write: the app ending before the prize lands
  // leaves it stored, and the next hub start pays it.
  Prefs::Atomically([&] {
    for (int i = 0; i < kSlots; ++i) Prefs::SetInt(PickKey(i), -1);
    Prefs::SetInt(UnclaimedKey(money), amount);
  });
  // The offer is over once the prize flies.
  SetActive(DoubleTicketsBut, false);

  core::MainManager& main = *core::MainManager::instance;
  core::TopUI& top = *core::TopUI::instance;
  const Ref<GameObject>& icon = money ? MoneyIcon : TicketsIcon;
  Vec3 from = icon ? icon->transform().position() : transform().position();
  GameObject& copy = Instantiate(money ? main.MoneyAnim : main.TicketsAnim, from, Quat::Identity(),
                                 gameObject().parent());
  Ref<GameObject> copyRef(copy);
  // The callbacks below run after this method has returned, so they hold Refs and test them. If
  // the lotto is gone by then, nothing is paid here and the prize stays owed until the next hub
  // start.
  Ref<LottoUi> self(this);
  Vec3 to = (money ? top.MoneyTextIcon : top.TicketsTextIcon)->transform().position();
  copy.GetComponent<core::TicketsReceivingAnim>()->PlayAnim(
      money ? *top.MoneyText : *top.TicketsText, {to.x, to.y, 0}, !money, float(amount),
      [self, copyRef, amount, money] {
        if (copyRef) Destroy(*copyRef);
        if (!self) return;
        // The rebuild waits until the panel is out of view, so the change from results to choosing
        // is not seen. The picks are already cleared, so it ends at the choose screen.
        self->Slide(kHiddenY, [self, amount, money] {
          if (!self) return;
          self->UpdateLottoUi();
          self->Pay(amount, money);
        });
      });
}

void LottoUi::Pay(int amount, bool money) {
  const char* key = UnclaimedKey(money);
  if (money) {
    // Balance and debt change in one write; two separate writes could pay the prize twice or lose
    // it if the app ended between them.
    Prefs::Atomically([&] {
      core::MainManager::SetMoney(core::MainManager::Money() + float(amount));
      Prefs::DeleteKey(key);
    });
  } else {
    // The debt is removed through the callback given to AddTickets, not by a separate write
    // afterwards.
    core::MainManager::AddTickets(amount, [key] { Prefs::DeleteKey(key); });
  }
  PlaySound("coin");
}

void LottoUi::ShowRvDoubleRewrd() {
  if (!ads::AdsManager::instance) return;
  Ref<LottoUi> self(this);
  ads::AdsManager::instance->ShowRewardedAd(
      [self] {
        // Only an offer still open doubles: not once the prize is on its way.
        if (!self || self->collecting_ || !self->Reward) return;
        // Doubles the amount in the label, for example "750" to "1500", and then hides the offer
        // so that it cannot be taken again.
        self->Reward->SetText(std::to_string(2 * ParseInt(self->Reward->text()).value_or(0)));
        SetActive(self->DoubleTicketsBut, false);
      },
      "Lotto double tickets");
}

void LottoUi::ShowLottoUi() { Slide(kShownY); }

void LottoUi::HideLottoUi() { Slide(kHiddenY); }

// done is handed on to the panel's slide; without a panel nothing moves and done is not called.
void LottoUi::Slide(float y, std::function<void()> done) {
  if (LottoUiRt) core::panel_kit::Slide(*LottoUiRt, y, std::move(done));
}

}  // namespace rewards
