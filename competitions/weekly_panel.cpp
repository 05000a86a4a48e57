// The hub's weekly competition: the progress and countdown on the tile, the slid window that
// explains the goal, and the reward window of a week that reached it.
#include "competitions/competition_features.h"
#include "core/panel_kit.h"
#include "competitions/users_config.h"
#include "competitions/weekly_competition.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"

using namespace platform;
using namespace platform::ui;
using namespace core::panel_kit;

namespace competitions {
namespace {

// The tile shows the tally (or "Goal reached!") and the countdown over its caption.
void TileBadge(Button& tile, WeeklyCompetition& weekly) {
  // The labels are added to the tile itself, and its own icon is hidden to make room for them. A
  // tile without an "Icon" child is accepted as it is.
  GameObject& t = tile.gameObject();
  if (GameObject* icon = t.FindChild("Icon")) icon->SetActive(false);
  weekly.CollectedTickets = Label(t, "CollectedTickets", At({0.5f, 1}, {0, -14}, {300, 50}), "", 38,
                                  palette::TextLight, true);
  // Shares the rectangle of the tally, so only one of the two may be visible. UpdateProgress sees
  // to that: at 9999 tickets the tally reads "9999/10000", and at 10000 it is hidden and this line
  // is shown.
  auto& reached = Label(t, "OnTicketsCollected", At({0.5f, 1}, {0, -14}, {300, 50}),
                        "Goal reached!", 34, palette::Gold, true);
  weekly.OnTicketsCollected = reached.gameObject();
  weekly.Timer = Label(t, "WeeklyCompetition.Timer", At({0.5f, 1}, {0, -62}, {300, 36}), "", 26,
                       palette::TextLight);
}

void Window(GameObject& canvas, WeeklyCompetition& weekly) {
  GameObject& panel =
      SlidePanel(canvas, "WeeklyCompetitionWindow", "Weekly competition", "HideWindow");
  // ShowWindow and HideWindow slide this rectangle, so it must be set before the tile can open the
  // window.
  weekly.WeeklyCompetitionWindow = *panel.rectTransform();
  Icon(panel, "GemIcon", At({0.5f, 1}, {0, -190}, {200, 200}), art::GemIcon());
  // The 10000 in this text is typed in, not taken from kGoal; the two have to be changed together.
  auto& rules = Label(panel, "Rules", At({0.5f, 1}, {0, -430}, {900, 300}),
                      "Collect 10000 tickets before the week ends to win a place among this "
                      "week's players and a ticket prize.\n\nBelow 10000, the week's tickets are "
                      "lost when the new week starts.",
                      44, palette::TextLightMuted);
  rules.lineSpacing = 1.2f;
  auto& well = Panel(panel, "ProgressWell", At({0.5f, 1}, {0, -810}, {800, 200}), palette::Bar, 48)
                   .gameObject();
  // Tally and goal message both fill the well and take turns there, driven by the same
  // UpdateProgress as the pair on the tile.
  weekly.CollectedTicketsWindow =
      Label(well, "CollectedTicketsWindow", Fill(), "", 80, palette::Gold, true);
  auto& reached =
      Label(well, "OnTicketsCollectedWindow", Fill(),
            "Goal reached! Your prize comes when the week ends.", 44, palette::Gold, true);
  weekly.OnTicketsCollectedWindow = reached.gameObject();
  weekly.TimerWindow = Label(panel, "TimerWindow", At({0.5f, 1}, {0, -1040}, {900, 80}), "", 56,
                             palette::TextLight, true);
}

// Builds the reward card. The order of the pushes matters: ShowCompetitors fills pictures and
// names 0 to 2, and ShowPlayerPicture addresses picture 3, so the three competitors must come
// before the player.
void RewardWindow(GameObject& canvas, WeeklyCompetition& weekly) {
  GameObject* window = nullptr;
  GameObject& card = ModalCard(canvas, "WeeklyCompetitionReward", 1400, window);
  weekly.WeeklyCompetitionReward = window;
  Label(card, "Title", At({0.5f, 1}, {0, -50}, {820, 110}), "The week has ended!", 70,
        palette::TextDark, true);
  weekly.RewardCollectedTickets =
      Label(card, "RewardCollectedTickets", At({0.5f, 1}, {0, -170}, {820, 70}), "", 44,
            palette::TextDarkMuted, true);
  Label(card, "TopCaption", At({0.5f, 1}, {0, -260}, {820, 60}), "This week's top players", 40,
        palette::TextDarkMuted);
  for (int i = 0; i < 3; ++i) {
    // Three columns centred on the card, at -270, 0 and 270.
    float x = 270 * float(i - 1);
    // No picture yet: ShowCompetitors draws one from ProfilePics each time the window opens.
    weekly.ProfilePicsImages.push_back(
        Icon(card, Indexed("ProfilePicsImages", i), At({0.5f, 1}, {x, -340}, {160, 160}), nullptr));
    weekly.ProfileNames.push_back(Label(card, Indexed("ProfileNames", i),
                                        At({0.5f, 1}, {x, -510}, {260, 60}), "", 36,
                                        palette::TextDark, true));
    OneLineName(*weekly.ProfileNames.back());
  }
  auto& you =
      Panel(card, "You", At({0.5f, 1}, {0, -600}, {820, 200}), palette::CardAlt, 40).gameObject();
  // Starts with the default portrait. ShowPlayerPicture replaces it only when a profile picture is
  // in memory or can be loaded from its file, so otherwise this one stays.
  weekly.ProfilePicsImages.push_back(Icon(you, Indexed("ProfilePicsImages", 3),
                                          At({0, 0.5f}, {30, 0}, {150, 150}),
                                          UsersConfig::HubContent().icons[0]));
  Label(you, "YourPlace", At({0, 0.5f}, {210, 40}, {400, 60}), "Your place", 40,
        palette::TextDarkMuted, false, TextAnchor::MiddleLeft);
  weekly.Place = Label(you, "Place", At({0, 0.5f}, {210, -30}, {560, 90}), "", 70,
                       palette::TextDark, true, TextAnchor::MiddleLeft);

  auto& prize = Node(card, "Prize", At({0.5f, 1}, {0, -840}, {800, 120}));
  Icon(prize, "TicketIcon", At({0.5f, 0.5f}, {-200, 0}, {110, 110}), art::TicketIcon());
  auto& reward = Label(prize, "Reward", At({0.5f, 0.5f}, {60, 0}, {380, 120}), "", 84,
                       palette::TicketDark, true, TextAnchor::MiddleLeft);
  // The flying tickets of a claim start here. The label is 380 wide and centred at 60, so its left
  // edge is at -130; 70 further left is -200, the centre of the ticket icon.
  Node(reward.gameObject(), "Logo", At({0, 0.5f}, {-70, 0}, {10, 10}));
  weekly.Reward = reward;

  Ref<WeeklyCompetition> target(weekly);
  // Kept because the offer holds for one doubling: ShowRvDoubleMoney hides the button after the
  // video, ShowReward brings it back for a new reward, and RestoreReward hides it again when the
  // stored reward is already doubled.
  weekly.RvBut = RewardButtons(
      card, "RvBut", "WeeklyCompetition.ClaimResult",
      [target] {
        if (target) target->ShowRvDoubleMoney();
      },
      [target] {
        if (target) target->ClaimResult();
      });
}

}  // namespace

// Puts the component on its own canvas node, apart from the window, so the week check and
// countdown do not depend on the window being open. All widgets should be wired by the time Start
// runs, since it may reopen an unpaid reward, and references still empty are skipped silently.
void BuildWeeklyCompetition(GameObject& canvas, Button& tile) {
  auto& weekly = Node(canvas, "WeeklyCompetition", Fill()).AddComponent<WeeklyCompetition>();
  // Needed before the reward window opens: with an empty list ShowCompetitors leaves the
  // competitors' pictures unset.
  weekly.ProfilePics = UsersConfig::Portraits();
  TileBadge(tile, weekly);
  Window(canvas, weekly);
  RewardWindow(canvas, weekly);
  Ref<WeeklyCompetition> target(weekly);
  OnTap(tile, [target] {
    if (target) target->ShowWindow();
  });
}

}  // namespace competitions
