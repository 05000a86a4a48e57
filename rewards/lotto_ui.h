#pragma once
// The hub's lotto: the player picks five numbers and a lucky number from a board of 0 to 59 and
// confirms them; eight hours later (app clock) the draw is made and the prize paid. The draw is
// shaped: it never matches more than four of the picks, and four only with a balance of at most
// 0.69, so only the ticket prizes and the smallest money prize are ever paid.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/built_when_shown.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "core/panel_kit.h"

namespace rewards {

// How a board button or a number slot looks: its picture and tint.
struct NumberLook {
  platform::PictureRef sprite;
  platform::Color color = platform::Color::White();
};

class LottoUi : public platform::Behaviour {
 public:
  static constexpr int kSlots = 6;  // five main numbers, then the lucky number
  static constexpr int kMainNumbers = 5;
  static constexpr int kLuckySlot = 5;
  static constexpr int kBoardSize = 60;  // numbers 0 to 59
  // "LottoPickedNumbers_" + slot holds a confirmed pick; -1 means no pick is waiting.
  static constexpr const char* kPickKeyPrefix = "LottoPickedNumbers_";
  // Seconds from confirming to the draw.
  static constexpr float kDrawDelaySeconds = 8 * 3600;
  // A collected prize is owed here (tickets, money) from the moment the picks are cleared until
  // it is paid; one found when the hub starts is paid then.
  static constexpr const char* kUnclaimedTicketsKey = "UnclaimedLottoTickets";
  static constexpr const char* kUnclaimedMoneyKey = "UnclaimedLottoMoney";
  // The largest prize of the table (six matches); an owed prize above it is not paid.
  static constexpr int kLargestPrize = 10000;
  // Four matches are drawn only while the balance is at most this.
  static constexpr float kFourMatchMoneyCap = 0.69f;
  // Anchored y of the panel in view and out of view.
  static constexpr float kShownY = core::panel_kit::kShownY;
  static constexpr float kHiddenY = core::panel_kit::kHiddenY;

  using Numbers = std::array<int, kSlots>;

  // A prize of the table: tickets, or money from four matches on.
  struct Prize {
    int amount = 0;
    bool money = false;
  };

  // The lotto of the hub, set on its first frame.
  static platform::Ref<LottoUi> instance;
  // Seconds left until the draw; 28800 before the first frame, then from the stored moment.
  static float TimeToClose;

  // Layout values.
  platform::Ref<platform::RectTransform> LottoUiRt;  // the panel, slid in and out
  platform::Ref<platform::GameObject> ChooseScreen, PickedScreen, ResultsScreen;
  platform::Ref<platform::Text> PickScreenDescription;
  // The board: its children are the number buttons, each with its number in a first-child label,
  // built when the board is first shown (Board).
  platform::Ref<platform::GameObject> ButtonsParent;
  platform::Ref<platform::BuiltWhenShown> Board;
  std::array<platform::Ref<platform::Image>, kSlots> PickedNumbersImgs;  // each holds a label
  NumberLook NotPickedNumberSprite, PickedNumberButSprite, PickedLuckyNumberButSprite;
  NumberLook PickedNumberSprite, PickedLuckyNumberSprite;
  platform::Ref<platform::GameObject> RandomPickBut, ConfirmBut;
  std::array<platform::Ref<platform::Text>, kSlots> PickedScreenNumbers;
  // Countdowns on the hub's lotto tile (its parent is the countdown badge) and the waiting screen.
  platform::Ref<platform::Text> TimerTextMenuBut, TimerTextPickedScreen;
  platform::Ref<platform::Text> ButtonText;   // the hub tile's text
  platform::Ref<platform::GameObject> Flare;  // highlight of the hub tile
  std::array<platform::Ref<platform::Image>, kSlots> WinNumbersImgs, PlayerNumbersImgs;
  NumberLook YellowNumber, GreenNumber;  // a matched main number, the matched lucky number
  platform::Ref<platform::Text> Reward;
  platform::Ref<platform::GameObject> DoubleTicketsBut, TicketsIcon, MoneyIcon;

  // Taken on the first frame from the empty slots and unmatched result images of the layout.
  NumberLook PickScreenNoNum, PickScreenLuckyNoNum;
  NumberLook ResultsScreenNotMatchedYel, ResultsScreenNotMatchedGreen, ResultsScreenNotMatchedGrey;

  // The picks so far (-1 where none), their board buttons, and how many main numbers are picked.
  Numbers PickedNumbers{-1, -1, -1, -1, -1, -1};
  std::array<platform::Ref<platform::Image>, kSlots> PickedNumbersButtons;
  int PickedNumbersCount = 0;
  // Matches of the last draw shown.
  int MatchedNumbers = 0;

  // The hub's lotto tile and the panel's close button.
  void ShowLottoUi();
  void HideLottoUi();
  // Every board button: picks the number in the button's first-child label.
  void PickNumberBut(platform::GameObject& pressed);
  // Picks CurNumber with its board button: a main number while fewer than five are picked (a
  // number already picked does nothing), then the lucky number, replaced by each later press.
  void PickNumber(int CurNumber, platform::GameObject& CurBut);
  // One number not picked yet, at random.
  void RandomPick();
  // Stores the picks and the draw moment (now + 8 hours) and shows the waiting screen.
  void ConfirmButFunc();
  // The results screen's collect button: clears the picks and stores the prize as owed (one
  // write), flies it to the top bar, slides the panel out and pays it. Once per draw.
  void GetReward();
  // Bound to DoubleTicketsBut: doubles a ticket prize for the "Lotto double tickets" video.
  void ShowRvDoubleRewrd();
  // Rebuilds the panel for the current state: choose, waiting or results (with a new draw).
  void UpdateLottoUi();

  // Fills the results screen for a draw: matched numbers marked, the prize, the double offer
  // for ticket prizes.
  void ShowDraw(const Numbers& picks, const Numbers& drawn);

  // "Result in 7h 05m" for the seconds left (cut to whole seconds, minutes rounded up).
  static std::string TimerText(float secondsLeft);
  // Six distinct numbers of 0..59 from the shared random source, drawn again until at most four
  // of them are among `picks`, and four only while `money` is at most 0.69.
  static Numbers Draw(const Numbers& picks, float money);
  // How many of the drawn numbers occur anywhere among the picks.
  static int CountCommon(const Numbers& drawn, const Numbers& picks);
  // The prize of `matches` (main numbers matched plus one for the lucky number).
  static Prize PrizeFor(int matches, bool luckyMatched);
  // The stored picks, or nullopt when none wait. Picks that cannot be a confirmed set (a number
  // outside 0..59, a repeated main number, some slots empty) count as none, with one warning.
  static std::optional<Numbers> StoredPicks();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowChooseState();
  void ShowResultsState(const Numbers& picks);
  void Slide(float y, std::function<void()> done = nullptr);
  // Pays the prize and clears it as owed, in one write.
  void Pay(int amount, bool money);
  // Pays a prize owed by a collect that did not finish (the app ended during its flight).
  void PayUnclaimedPrize();

  bool luckyMatched_ = false;
  bool collecting_ = false;
};

}  // namespace rewards
