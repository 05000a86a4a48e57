// The hub's tournaments: a slid panel with the three slots of the window, and the results window
// that opens when a window the player scored in has ended.
#include "competitions/competition_features.h"
#include "core/panel_kit.h"
#include "competitions/tournaments_manager.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

using namespace platform;
using namespace platform::ui;
using namespace core::panel_kit;

namespace competitions {
namespace {

// Slot tops follow from these as 240 + i * (380 + 24), measured down from the panel's top edge:
// 240, 644 and 1048 for slots 0, 1 and 2. The last card therefore ends at 1428.
constexpr float kSlotTop = 240;
constexpr float kSlotHeight = 380;
constexpr float kSlotGap = 24;
constexpr float kResultsCardHeight = 1240;
// The distance between neighbouring result entries. The place labels under the icons are 200 wide,
// so a step of 210 keeps 10 units between them; a smaller step would make them touch.
constexpr float kResultsEntryStep = 210;

// Builds the card of slot `i` and hands its widgets to the manager. The manager's vectors are
// parallel and filled by push_back, so slots must be built once each and in rising order: only
// then does element `i` of every vector belong to slot `i`. Names, counts, prizes and pictures
// start blank here.
void Slot(GameObject& panel, TournamentsManager& manager, int i) {
  float top = kSlotTop + float(i) * (kSlotHeight + kSlotGap);
  auto& card =
      Panel(panel, Indexed("Slot", i),
            {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {1000, kSlotHeight}}, palette::Card, 48)
          .gameObject();
  auto& tile = Panel(card, "IconTile", At({0, 1}, {30, -30}, {200, 200}), palette::BackdropTop, 40);
  // The tile is decoration, so it is kept from catching taps.
  tile.raycastTarget = false;
  manager.Icons.push_back(
      Icon(tile.gameObject(), Indexed("Icons", i), At({0.5f, 0.5f}, {0, 0}, {150, 150}), nullptr));
  manager.Names.push_back(Label(card, Indexed("Names", i), At({0, 1}, {260, -34}, {460, 70}), "",
                                54, palette::TextDark, true, TextAnchor::MiddleLeft));
  manager.PlayersCount.push_back(Label(card, Indexed("PlayersCount", i),
                                       At({0, 1}, {260, -110}, {460, 56}), "", 40,
                                       palette::TextDarkMuted, false, TextAnchor::MiddleLeft));
  Label(card, "PrizeCaption", At({0, 1}, {260, -176}, {200, 56}), "1st prize", 40,
        palette::TextDarkMuted, false, TextAnchor::MiddleLeft);
  manager.MainPrize.push_back(
      TicketAmount(card, Indexed("MainPrize", i), At({0, 1}, {450, -170}, {260, 66}), 48));

  Label(card, "Hint", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-60, 110}}, "Play to take your place!",
        40, palette::TextDarkMuted);
  // The results badge has exactly the rectangle of the hint above. It is created after the hint so
  // that it lies over it when switched on; a change to one rectangle has to be made to the other.
  auto& badge = Panel(card, Indexed("MainMenuResults", i),
                      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-60, 110}}, palette::Gold, 36)
                    .gameObject();
  manager.MainMenuPlaces.push_back(Label(badge, Indexed("MainMenuPlaces", i),
                                         At({0, 0.5f}, {30, 0}, {520, 80}), "", 44,
                                         palette::TextDark, true, TextAnchor::MiddleLeft));
  manager.MainMenuRewards.push_back(
      TicketAmount(badge, Indexed("MainMenuRewards", i), At({1, 0.5f}, {-30, 0}, {240, 70}), 44));
  // Hidden at first, which leaves the hint readable. The object itself is stored, not only its
  // labels, so that one SetActive shows or hides the place and the reward together.
  badge.SetActive(false);
  manager.MainMenuResults.push_back(badge);

  // The tap handler runs long after this function has returned, so it keeps a Ref and its own copy
  // of `i` instead of references to the parameters. An empty Ref turns the tap into a no-op.
  Ref<TournamentsManager> target(manager);
  OnTap(TextButton(card, "LoadTurnament(" + std::to_string(i) + ")",
                   At({1, 1}, {-30, -60}, {240, 140}), "PLAY", palette::Action, 56),
        [target, i] {
          if (target) target->LoadTurnament(i);
        });
}

// A multiplier badge of the results; the level one carries a child label "Text".
Image& Badge(GameObject& card, const std::string& name, float x, const std::string& text,
             Color color) {
  auto& badge = Icon(card, name, At({0.5f, 0}, {x, 660}, {130, 130}), art::Circle(128));
  Icon(badge.gameObject(), "Ring", Fill(), art::Ring(128, 10)).SetColor(color);
  Label(badge.gameObject(), "Text", Fill(), text, 50, color, true);
  // Scale zero keeps the badge invisible although it is active; it appears only once its scale is
  // raised.
  badge.transform().SetLocalScale({0, 0, 0});
  return badge;
}

// Builds the results card and fills the manager's references to it. The per-slot vectors here
// follow the same rule as in Slot: entry `i` must be pushed in the order of the slots.
void ResultsWindow(GameObject& canvas, TournamentsManager& manager) {
  GameObject* window = nullptr;
  // ModalCard gives back two objects: the card, which takes the content, and through `window` the
  // object the manager keeps for the window as a whole.
  GameObject& card = ModalCard(canvas, "TournamnetResultsWindow", kResultsCardHeight, window);
  manager.TournamnetResultsWindow = window;
  Label(card, "Title", At({0.5f, 1}, {0, -40}, {820, 110}), "Tournament results", 72,
        palette::TextDark, true);
  Label(card, "Subtitle", At({0.5f, 1}, {0, -150}, {820, 70}),
        "The window has ended. Your places:", 46, palette::TextDarkMuted);
  manager.WinGameBonusIcon = Badge(card, "WinGameBonusIcon", -370, "2X", palette::TicketDark);
  manager.WinGameMultIcon = Badge(card, "WinGameMultIcon", 370, "1X", palette::Secondary);

  // The entries sit 210 apart; their parent is re-centred by their count.
  auto& entries = Node(card, "ResultsGamesParent", At({0.5f, 0}, {0, 556}, {630, 330}));
  manager.ResultsGamesParent = *entries.rectTransform();
  for (int i = 0; i < TournamentsManager::kSlots; ++i) {
    // Offsets from the middle of the parent: -210, 0 and 210 for entries 0, 1 and 2.
    float x = kResultsEntryStep * float(i - 1);
    auto& icon =
        Icon(entries, Indexed("ResultsGamesIcons", i), At({0.5f, 1}, {x, 0}, {120, 120}), nullptr);
    icon.SetColor(palette::BackdropTop);  // the game pictures are white shapes
    manager.ResultsGamesIcons.push_back(icon);
    // The place and reward are children of the icon, so they move and hide along with it.
    GameObject& e = icon.gameObject();
    manager.ResultsPlaces.push_back(Label(e, Indexed("ResultsPlaces", i),
                                          At({0.5f, 0}, {0, -74}, {200, 64}), "", 50,
                                          palette::TextDark, true));
    manager.ResultsRewards.push_back(
        TicketAmount(e, Indexed("ResultsRewards", i), At({0.5f, 0}, {10, -140}, {190, 56}), 42));
  }

  auto& sum = Node(card, "Sum", At({0.5f, 0}, {0, 390}, {800, 90}));
  Icon(sum, "TicketIcon", At({0.5f, 0.5f}, {-300, 0}, {86, 86}), art::TicketIcon());
  auto& total = Label(sum, "ResultsSumReward", At({0.5f, 0.5f}, {-120, 0}, {260, 90}), "0", 66,
                      palette::TicketDark, true, TextAnchor::MiddleLeft);
  // An empty marker left of the total. The label is 260 wide and centred at -120, so its left edge
  // is at -250 and the marker at about -310, over the ticket icon centred at -300. The weekly
  // reward label carries the same child as the starting point of its flying tickets.
  Node(total.gameObject(), "Logo", At({0, 0.5f}, {-60, 0}, {10, 10}));
  manager.ResultsSumReward = total;
  Icon(sum, "StarIcon", At({0.5f, 0.5f}, {120, 0}, {86, 86}), art::StarIcon());
  manager.ResultsStars = Label(sum, "ResultsStars", At({0.5f, 0.5f}, {270, 0}, {180, 90}), "0", 66,
                               palette::GoldDark, true, TextAnchor::MiddleLeft);

  Ref<TournamentsManager> target(manager);
  // The first callback belongs to the video offer and the second to the plain claim. The returned
  // button is the video offer, kept so that the manager can reach it later.
  manager.TournamnetResultsRvBut = RewardButtons(
      card, "TournamnetResultsRvBut", "TournamentsManager.ClaimResult",
      [target] {
        if (target) target->ShowRvDoubleMoney();
      },
      [target] {
        if (target) target->ClaimResult();
      });
}

}  // namespace

// Creates the manager first, because the slots and the results window write their widgets into it.
void BuildTournaments(GameObject& canvas, Button& tile) {
  // The manager runs while the panel is out of view: it sees the end of every window.
  auto& manager = Node(canvas, "TournamentsManager", Fill()).AddComponent<TournamentsManager>();
  GameObject& panel = SlidePanel(canvas, "Tournaments", "Tournaments", "HideTournaments");
  manager.Timer = Label(panel, "TournamentsManager.Timer", At({0.5f, 1}, {0, -165}, {1000, 60}), "",
                        44, palette::TextLightMuted, true);
  for (int i = 0; i < TournamentsManager::kSlots; ++i) Slot(panel, manager, i);
  // The handler needs only the panel's rectangle to slide it in, so that is all it holds.
  Ref<RectTransform> rect(*panel.rectTransform());
  OnTap(tile, [rect] { SlideIn(rect); });
  // Parented to the canvas and not to the sliding panel, so the results can open while the panel
  // is away.
  ResultsWindow(canvas, manager);
}

}  // namespace competitions
