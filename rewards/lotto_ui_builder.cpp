// The lotto's layout: every position, size, colour and text of the panel and its tile is here.
#include "rewards/lotto_ui_builder.h"

#include "core/main_canvas.h"
#include "platform/object/built_when_shown.h"
#include "platform/ui/ui_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "core/panel_kit.h"

namespace rewards {

using namespace platform;
using namespace platform::ui;
using core::panel_kit::Bind;
using core::panel_kit::PlayClick;

namespace {

// Rows of the screens, in design units from the panel's top edge.
constexpr float kDescriptionTop = 175;
constexpr float kSlotsTop = 330;
constexpr float kBoardTop = 515;
// The board: 10 columns of 6 rows.
constexpr int kBoardColumns = 10;
// The distance from one number to the next; with buttons of 92 it leaves 10 between them, and ten
// columns take 9 * 102 + 92 = 1010 units.
constexpr float kCell = 102;
constexpr float kNumberSize = 92;
// Buttons from the panel's bottom edge (the bottom 150 units are the ad banner's).
constexpr float kMainButtonY = 290;
// Only the results screen has a button in this upper row, the video offer above collect.
constexpr float kSecondButtonY = 480;
constexpr float kBallSize = 130;

// Looks of the board buttons and the number balls.
NumberLook BoardFree() { return {art::RoundedRect(28), palette::Bar}; }
NumberLook BoardMain() { return {art::RoundedRect(28), palette::Ticket}; }
NumberLook BoardLucky() { return {art::RoundedRect(28), palette::Action}; }
// The empty and unmatched looks are not handed to LottoUi: its Start reads them back from the
// finished images, so a change here reaches the running panel by itself.
NumberLook SlotEmpty() { return {art::Circle(256), palette::Card.WithAlpha(0.14f)}; }
NumberLook SlotLuckyEmpty() { return {art::Circle(256), palette::Action.WithAlpha(0.3f)}; }
NumberLook SlotMain() { return {art::Circle(256), palette::Ticket}; }
NumberLook SlotLucky() { return {art::Circle(256), palette::Action}; }
NumberLook DrawnUnmatched() { return {art::Circle(256), palette::GoldDark.WithAlpha(0.45f)}; }
NumberLook DrawnLuckyUnmatched() { return {art::Circle(256), palette::Action.WithAlpha(0.35f)}; }
NumberLook PlayerUnmatched() { return {art::Circle(256), palette::Disabled.WithAlpha(0.45f)}; }
// The matched looks appear on no ball when the panel is built, so ResultsScreen passes them to
// LottoUi directly.
NumberLook Matched() { return {art::Circle(256), palette::Gold}; }
NumberLook LuckyMatched() { return {art::Circle(256), palette::Action}; }

// Hangs from the top centre: Row(860, 240, 720) is centred, 720 wide and covers 860 to 1100 below
// the panel's top edge.
Place Row(float top, float height, float width = 960) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}};
}

// A ball with its number in a first-child label, looking as `look`.
Image& Ball(GameObject& parent, const std::string& name, Vec2 at, const NumberLook& look,
            float size = kBallSize) {
  auto& ball = Node(parent, name, At({0.5f, 1}, at, {size, size})).AddComponent<Image>();
  ball.sprite = look.sprite;
  ball.SetColor(look.color);
  // Balls only display a number, so they must not catch presses.
  ball.raycastTarget = false;
  // The label has to stay the ball's first child, because LottoUi finds it by that position. The
  // font follows the size: a ball of 130 gets about 55.
  Label(ball.gameObject(), "Number", Fill(), "", size * 0.42f, palette::TextLight, true);
  return ball;
}

// Six balls in a row `top` below the panel's top edge, the lucky one set apart on the right.
template <class Each>
void BallRow(float top, Each each) {
  for (int k = 0; k < LottoUi::kSlots; ++k) {
    // The main balls sit at x = -400, -250, -100, 50 and 200; the lucky one at 400 is 200 away
    // from its neighbour instead of 150.
    float x = k < LottoUi::kLuckySlot ? -400 + 150 * float(k) : 400;
    each(k, Vec2{x, -top});
  }
}

void Caption(GameObject& parent, const std::string& name, float top, const std::string& text,
             float size = 46, Color color = palette::TextLightMuted) {
  // The box is one and a half times the font size high, so 46 gives a row of 69.
  Label(parent, name, Row(top, size * 1.5f), text, size, color, true);
}

void ChooseScreen(GameObject& panel, LottoUi& lotto) {
  auto& screen = Node(panel, "ChooseScreen", Fill());
  lotto.ChooseScreen = screen;
  lotto.PickScreenDescription =
      Label(screen, "PickScreenDescription", Row(kDescriptionTop, 130),
            "<b>Pick 5 numbers</b> \n <color=#989898>Then pick your lucky number</color>", 48,
            palette::TextLight, false);
  // The slots start empty; PickNumber later fills in their labels and looks from left to right.
  BallRow(kSlotsTop, [&](int k, Vec2 at) {
    lotto.PickedNumbersImgs[k] = Ball(screen, "PickedNumbersImgs[" + std::to_string(k) + "]", at,
                                      k == LottoUi::kLuckySlot ? SlotLuckyEmpty() : SlotEmpty());
  });
  Label(screen, "LuckyCaption", At({0.5f, 1}, {400, -kSlotsTop - 160}, {200, 40}), "LUCKY", 30,
        palette::Action, true);

  // The sixty numbers are built when the board is first shown: most visits of the hub never
  // open the lotto, and fewer still while its numbers are to be picked.
  auto& board = Node(screen, "ButtonsParent", Fill());
  // The node holds the number buttons and nothing else, since RandomPick uses a child's index as
  // its number.
  lotto.ButtonsParent = board;
  lotto.Board = board.AddComponent<BuiltWhenShown>();
  // The lotto is captured as a Ref by value, because this runs long after the function has
  // returned.
  lotto.Board->build = [target = Ref<LottoUi>(lotto)](GameObject& board) {
    const NumberLook free = BoardFree();
    for (int n = 0; n < LottoUi::kBoardSize; ++n) {
      // Columns are centred on the middle of the board. For n = 37, column 7 gives x = (7 - 4.5) *
      // 102 = 255, and row 3 gives top = 515 + 46 + 306 = 867.
      float x = (float(n % kBoardColumns) - (kBoardColumns - 1) / 2.0f) * kCell;
      float top = kBoardTop + kNumberSize / 2 + float(n / kBoardColumns) * kCell;
      // The text on the button is also its value: PickNumberBut parses the label to learn which
      // number was pressed.
      auto& button = TextButton(board, "PickNumberBut(" + std::to_string(n) + ")",
                                At({0.5f, 1}, {x, -top}, {kNumberSize, kNumberSize}),
                                std::to_string(n), free.color, 42);
      // TextButton was given only the colour, so the picture is set here to complete the look that
      // LottoUi restores when a pick is unmarked.
      button.GetComponent<Image>()->sprite = free.sprite;
      Ref<GameObject> pressed(button.gameObject());
      // Each button passes its own object along, so one method serves all sixty.
      button.onClick.Add([target, pressed] {
        PlayClick();
        if (target && pressed) target->PickNumberBut(*pressed);
      });
    }
  };

  // Six rows of 102 below the board's top and 30 more: 515 + 612 + 30 = 1157.
  float prizesTop = kBoardTop + 6 * kCell + 30;
  Caption(screen, "PrizesTitle", prizesTop, "PRIZES", 36, palette::Gold);
  // These amounts repeat the table in LottoUi::PrizeFor as plain text, so a change there has to be
  // made here and in the next caption too.
  Caption(screen, "PrizesTickets", prizesTop + 56,
          "0 matches 250  \u2022  1: 500  \u2022  2: 750  \u2022  3: 1200 tickets", 34);
  Caption(screen, "PrizesMoney", prizesTop + 106, "4 matches: $3 cash", 34);

  auto& random = TextButton(screen, "RandomPickBut", At({0.5f, 0}, {0, kMainButtonY}, {620, 160}),
                            "RANDOM PICK", palette::Secondary, 60);
  Bind(random, lotto, &LottoUi::RandomPick);
  lotto.RandomPickBut = random.gameObject();
  // Built on the same spot as the random button. Both are active at first, until LottoUi's first
  // rebuild hides one of them.
  auto& confirm = TextButton(screen, "ConfirmBut", At({0.5f, 0}, {0, kMainButtonY}, {620, 160}),
                             "CONFIRM", palette::Action, 64);
  Bind(confirm, lotto, &LottoUi::ConfirmButFunc);
  lotto.ConfirmBut = confirm.gameObject();
  // The 8 hours are written out here and do not follow LottoUi::kDrawDelaySeconds.
  Label(screen, "DrawHint", At({0.5f, 0}, {0, kMainButtonY - 110}, {960, 54}),
        "The draw closes 8 hours after you confirm", 36, palette::TextLightMuted, true);
}

void PickedScreen(GameObject& panel, LottoUi& lotto) {
  auto& screen = Node(panel, "PickedScreen", Fill());
  lotto.PickedScreen = screen;
  Caption(screen, "YourNumbersTitle", 220, "Your numbers", 54, palette::TextLight);
  // These balls carry their final colours from the start, as this screen only ever shows a
  // confirmed set; UpdateLottoUi fills in the numbers.
  BallRow(340, [&](int k, Vec2 at) {
    auto& ball = Ball(screen, "PickedBall[" + std::to_string(k) + "]", at,
                      k == LottoUi::kLuckySlot ? SlotLucky() : SlotMain());
    // LottoUi keeps the labels of this screen, not the balls, so the first child is taken out and
    // named after the field it goes into.
    auto& label = *ball.gameObject().Child(0).GetComponent<Text>();
    label.gameObject().SetName("PickedScreenNumbers[" + std::to_string(k) + "]");
    lotto.PickedScreenNumbers[k] = label;
  });
  auto& clock = Panel(screen, "Clock", Row(620, 300, 760), palette::Bar, 60).gameObject();
  Label(clock, "ClockCaption", At({0.5f, 1}, {0, -40}, {700, 60}), "The draw closes soon", 42,
        palette::TextLightMuted, true);
  // Left empty here; Update and UpdateLottoUi write the same text to it and to the tile's
  // countdown.
  lotto.TimerTextPickedScreen =
      Label(clock, "TimerTextPickedScreen", At({0.5f, 0}, {0, 50}, {700, 140}), "", 80,
            palette::Gold, true);
  Caption(screen, "ComeBack", 1000, "Come back then to see the draw and collect your prize", 40);
  Icon(screen, "TicketArt", Row(1120, 300, 300), art::TicketIcon());
}

void ResultsScreen(GameObject& panel, LottoUi& lotto) {
  auto& screen = Node(panel, "ResultsScreen", Fill());
  lotto.ResultsScreen = screen;
  Caption(screen, "DrawnTitle", 200, "Winning numbers", 50, palette::TextLight);
  BallRow(300, [&](int k, Vec2 at) {
    // Start takes the unmatched looks from ball 0 and the lucky ball, so the other main balls must
    // look like ball 0.
    lotto.WinNumbersImgs[k] =
        Ball(screen, "WinNumbersImgs[" + std::to_string(k) + "]", at,
             k == LottoUi::kLuckySlot ? DrawnLuckyUnmatched() : DrawnUnmatched());
  });
  Caption(screen, "PlayerTitle", 500, "Your numbers", 50, palette::TextLight);
  // All six player balls share one look, the lucky one included, because ShowDraw resets them with
  // a single unmatched look.
  BallRow(600, [&](int k, Vec2 at) {
    lotto.PlayerNumbersImgs[k] =
        Ball(screen, "PlayerNumbersImgs[" + std::to_string(k) + "]", at, PlayerUnmatched());
  });
  lotto.YellowNumber = Matched();
  lotto.GreenNumber = LuckyMatched();

  Caption(screen, "PrizeTitle", 770, "YOU WIN", 60, palette::Gold);
  auto& well = Panel(screen, "PrizeWell", Row(860, 240, 720), palette::Card, 48).gameObject();
  // Both prize icons lie on the same spot, and ShowDraw shows the one that fits the prize. The
  // visible icon is also where the prize starts its flight.
  lotto.TicketsIcon =
      Icon(well, "TicketsIcon", At({0, 0.5f}, {60, 0}, {170, 170}), art::TicketIcon()).gameObject();
  lotto.MoneyIcon =
      Icon(well, "MoneyIcon", At({0, 0.5f}, {60, 0}, {170, 170}), art::CoinIcon()).gameObject();
  // The label must hold digits only, without a currency sign or separators, because the amount is
  // parsed from it when the prize is collected or doubled.
  lotto.Reward = Label(well, "Reward", At({1, 0.5f}, {-60, 0}, {420, 170}), "0", 120,
                       palette::TicketDark, true, TextAnchor::MiddleRight);

  auto& twice =
      TextButton(screen, "DoubleTicketsBut", At({0.5f, 0}, {0, kSecondButtonY}, {620, 150}),
                 "\u25B6  Double it!", palette::Secondary, 60);
  Bind(twice, lotto, &LottoUi::ShowRvDoubleRewrd);
  // Kept as an object so that LottoUi can hide the offer for money prizes, after a doubling and
  // once the prize is collected.
  lotto.DoubleTicketsBut = twice.gameObject();
  Bind(TextButton(screen, "GetReward", At({0.5f, 0}, {0, kMainButtonY}, {620, 160}), "COLLECT",
                  palette::Action, 68),
       lotto, &LottoUi::GetReward);
}

// The hub tile: its text across the bottom, the countdown badge across its top, a glow behind.
void Tile(Button& tile, LottoUi& lotto) {
  GameObject& go = tile.gameObject();
  auto& flare = Icon(go, "Flare", At({0.5f, 1}, {0, 30}, {220, 220}), art::Glow(128));
  flare.SetColor(palette::Star.WithAlpha(0.8f));
  flare.gameObject().SetSiblingIndex(0);  // behind the tile's icon and text
  // The glow swells to 1.25 times its size and shrinks back, 0.8 seconds each way, again and
  // again.
  Engine::Current()
      .Get<TweenRunner>()
      .ScaleTo(flare.transform(), 1.25f, 0.8f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  lotto.Flare = flare.gameObject();

  // The tile's text takes the place of its caption and icon.
  for (const char* child : {"Caption", "Icon"})
    if (GameObject* part = go.FindChild(child)) part->SetActive(false);
  // The text changes with the state of the lotto, such as "PICK THE NUMBERS!", so it starts empty
  // and is set by the first rebuild.
  lotto.ButtonText = Label(go, "ButtonText", At({0.5f, 0.5f}, {0, -8}, {290, 110}), "", 36,
                           palette::TextLight, true);
  // The countdown label must be a direct child of the badge, since LottoUi shows and hides the
  // badge as the label's parent.
  auto& badge = Panel(go, "TimerBadge", At({0.5f, 1}, {0, 22}, {300, 52}), palette::Night, 26);
  // The badge overlaps the tile's upper edge and would otherwise take presses meant for the tile.
  badge.raycastTarget = false;
  lotto.TimerTextMenuBut =
      Label(badge.gameObject(), "TimerTextMenuBut", Fill(), "", 28, palette::Gold, true);
  Bind(tile, lotto, &LottoUi::ShowLottoUi);
}

}  // namespace

LottoUi& BuildLottoUi(GameObject& canvas, Button& tile) {
  // The behaviour sits on an always active holder: the countdown runs with the panel out of view.
  auto& holder = Node(canvas, "LottoUi", Fill());
  // All parts have to be in place before the behaviour's first frame, because Start reads looks
  // from the images and then builds the current state.
  auto& lotto = holder.AddComponent<LottoUi>();
  // Handed over here because the layout shows no picked button or slot from which Start could read
  // these looks; the free look must equal the one the board is built with.
  lotto.NotPickedNumberSprite = BoardFree();
  lotto.PickedNumberButSprite = BoardMain();
  lotto.PickedLuckyNumberButSprite = BoardLucky();
  lotto.PickedNumberSprite = SlotMain();
  lotto.PickedLuckyNumberSprite = SlotLucky();

  auto& panel = core::panel_kit::BuildPanel(holder, "LottoUiRt", "LOTTO", palette::BackdropTop,
                                            palette::Night);
  Bind(core::panel_kit::CloseButton(panel, "HideLottoUi"), lotto, &LottoUi::HideLottoUi);
  auto& rules = TextButton(panel, "ShowLottoRules", At({0, 1}, {40, -40}, {110, 110}), "?",
                           palette::Secondary, 56);
  // Looked up once on the canvas; if it has no MainCanvas, the rules button only clicks.
  Ref<core::MainCanvas> mainCanvas(canvas.GetComponent<core::MainCanvas>());
  rules.onClick.Add([mainCanvas] {
    PlayClick();
    if (mainCanvas) mainCanvas->ShowLottoRules();
  });
  ChooseScreen(panel, lotto);
  PickedScreen(panel, lotto);
  ResultsScreen(panel, lotto);
  // The panel slides while the holder stays put, so LottoUi moves this transform and not its own.
  lotto.LottoUiRt = panel.rectTransform();

  Tile(tile, lotto);
  return lotto;
}

// For a caller that needs the lotto built but has no use for the reference.
void BuildHubLotto(GameObject& canvas, Button& tile) { BuildLottoUi(canvas, tile); }

}  // namespace rewards
