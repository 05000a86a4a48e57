/*
 * Lays out the money and tickets bar for either placement and returns its TopUI with the label
 * references filled in. The labels start at "0" until TopUI writes the balances on its first
 * frame. TopUI also looks up each picture by the child name "Logo", so that name must stay the
 * same on both sides.
 */
#include "core/top_bar_builder.h"

#include "platform/ui/ui_factory.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

namespace core {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vec2 kPillSize{330, 104};
constexpr Vec2 kInGameSize{360, 236};
constexpr float kInGameY = -250;
constexpr float kHubHeight = 150;

// A pill with a picture ("Logo") at its left end and a label; returns the label.
Text& Pill(GameObject& bar, const std::string& name, const Place& place, PictureRef picture,
           const std::string& labelName) {
  auto& pill = Panel(bar, name, place, palette::Night.WithAlpha(0.85f), 52).gameObject();
  Icon(pill, "Logo", At({0, 0.5f}, {8, 0}, {88, 88}), std::move(picture));
  // The label stretches with the pill: in a 330-wide pill it is 330 - 112 = 218 wide and centred
  // at 165 + 44 = 209, so it runs from 100 to 318, just clear of the logo, which ends at 96.
  Label(pill, labelName, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-112, -16}}, "0", 50,
        palette::TextLight, true);
  return *pill.FindChild(labelName)->GetComponent<Text>();
}

void BoosterBadge(GameObject& bar, TopUI& top, const Place& place) {
  auto& badge = Panel(bar, "BoosterGO", place, palette::Gold, 40).gameObject();
  Label(badge, "BoosterX2", At({0, 0.5f}, {14, 0}, {84, 72}), "x2", 44, palette::TextDark, true);
  top.BoosterTime = Label(badge, "BoosterTime", At({1, 0.5f}, {-14, 0}, {130, 72}), "0:00", 40,
                          palette::TextDark, true);
  top.BoosterGO = badge;
  // Hidden until TopUI::Update sees booster time left; TopUI sits on the bar, not on the badge, so
  // its Update still runs while the badge is inactive.
  badge.SetActive(false);
}

}  // namespace

TopUI& BuildTopBar(GameObject& canvas, TopBarPlacement placement) {
  if (placement == TopBarPlacement::Hub) {
    auto& bar = Panel(canvas, "TopUI", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHubHeight}},
                      palette::Bar, 0)
                    .gameObject();
    auto& top = bar.AddComponent<TopUI>();
    top.MoneyText =
        Pill(bar, "Money", At({0, 0.5f}, {28, -6}, kPillSize), art::CoinIcon(), "MoneyText");
    top.TicketsText =
        Pill(bar, "Tickets", At({0, 0.5f}, {380, -6}, kPillSize), art::TicketIcon(), "TicketsText");
    BoosterBadge(bar, top, At({1, 0.5f}, {-144, -6}, {220, 96}));
    // The settings screen's gear, at the bar's right end (BuildSettingsPanel binds it).
    TextButton(bar, "ShowSettings", At({1, 0.5f}, {-24, -6}, {104, 104}), "\u2699", palette::Night,
               64);
    return top;
  }
  // Starts out of view at the hidden x; ShowUiInGame slides it in.
  auto& bar =
      Node(canvas, "TopUI", {{1, 1}, {1, 1}, {1, 1}, {TopUI::kHiddenX, kInGameY}, kInGameSize});
  // BoosterGO stays null here, which makes TopUI::Update return at once.
  auto& top = bar.AddComponent<TopUI>();
  top.MoneyText = Pill(bar, "Money", At({1, 1}, {0, 0}, kPillSize), art::CoinIcon(), "MoneyText");
  top.TicketsText =
      Pill(bar, "Tickets", At({1, 0}, {0, 0}, kPillSize), art::TicketIcon(), "TicketsText");
  return top;
}

}  // namespace core
