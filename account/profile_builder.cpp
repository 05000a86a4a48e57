// Every position, size, colour and text of the profile and withdraw windows is set here.
#include "account/profile_builder.h"

#include "account/apple_login.h"
#include "account/email_address.h"
#include "account/profile_ui.h"
#include "core/hub_back.h"
#include "core/panel_kit.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/ui/ui_factory.h"

namespace account {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kWidth = 1000;
// Bands of the profile window, in design units from its top.
constexpr float kPictureTop = 160;
constexpr float kPictureSize = 300;
constexpr float kNameTop = 490;
constexpr float kSignInTop = 590;
constexpr float kStatsTop = 740;
constexpr float kRowHeight = 118;
constexpr float kWithdrawButtonTop = 1430;
// Bands of the withdraw window.
constexpr float kBalanceTop = 170;
constexpr float kNoteTop = 620;
constexpr float kEntryTop = 800;
constexpr float kStatusTop = 1260;

// The anchor and the pivot are both the top centre and y grows upwards, so `top` is the distance
// from the parent's top edge down to the band's own. Band(490, 90) lies at y -490 and covers 490
// to 580, ending 10 units above the sign-in button at 590.
Place Band(float top, float height, float width = kWidth) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}};
}

using core::panel_kit::Bind;

// A row of the stats card: a caption on the left and the value label on the right.
Text& StatRow(GameObject& card, const std::string& caption, const std::string& valueName, int row,
              PictureRef icon) {
  // Row 2 starts at 30 + 2 * 118 = 266 below the card's top. Its 72-unit icon is set 14 lower,
  // which centres it on the 100-unit text, as 14 + 72 + 14 = 100.
  float top = 30 + float(row) * kRowHeight;
  Icon(card, valueName + "Icon", {{0, 1}, {0, 1}, {0, 1}, {40, -top - 14}, {72, 72}},
       std::move(icon));
  Label(card, valueName + "Caption", {{0, 1}, {0, 1}, {0, 1}, {134, -top}, {400, 100}}, caption, 46,
        palette::TextDarkMuted, false, TextAnchor::MiddleLeft);
  return Label(card, valueName, {{1, 1}, {1, 1}, {1, 1}, {-40, -top}, {480, 100}}, "", 54,
               palette::TextDark, true, TextAnchor::MiddleRight);
}

// Turns the tile's own "Icon" child into the player's picture instead of adding another, and
// renames it, so the child is no longer found under its old name. That child must carry an Image.
// A tile without the child leaves TopUiProfileImg unset, which ProfileUi tests before use.
void TileBadge(ProfileUi& profile, Button& tile) {
  if (auto* icon = tile.gameObject().FindChild("Icon")) {
    auto* image = icon->GetComponent<Image>();
    image->sprite = art::AvatarIcon();
    image->SetColor(Color::White());
    icon->SetName("TopUiProfileImg");
    profile.TopUiProfileImg = Ref<Image>(*image);
  }
  auto& badge = Panel(tile.gameObject(), "ProfileImgBadge", At({1, 1}, {-10, -10}, {104, 44}),
                      palette::Gold, 22);
  // The badge covers a corner of the tile; without raycasts, presses there go to the tile beneath.
  badge.raycastTarget = false;
  profile.ProfileImgMultiplier =
      Label(badge.gameObject(), "ProfileImgMultiplier", Fill(), "1X", 28, palette::TextDark, true);
}

void ProfileWindow(GameObject& window, ProfileUi& profile, AppleLogin& apple) {
  Bind(core::panel_kit::CloseButton(window, "HideProfileUi"), profile, &ProfileUi::HideProfileUi);

  auto& frame =
      Icon(window, "ProfileImgFrame", Band(kPictureTop - 12, kPictureSize + 24, kPictureSize + 24),
           art::Circle(256));
  frame.SetColor(palette::Gold);
  auto& picture =
      Icon(window, "ProfileImg", Band(kPictureTop, kPictureSize, kPictureSize), art::AvatarIcon());
  profile.ProfileImg = picture;
  profile.Name = Label(window, "Name", Band(kNameTop, 90), "You", 64, palette::TextLight, true);

  auto& login = TextButton(window, "SignInWithAppleButtonPressed", Band(kSignInTop, 110, 520),
                           "Sign in", palette::Night, 46);
  apple.LoginButGO = login.gameObject();
  Bind(login, apple, &AppleLogin::SignInWithAppleButtonPressed);
  Ref<ProfileUi> profileRef(profile);
  apple.OnSignedInHere.Add([profileRef] {
    if (profileRef) profileRef->UpdateProfileUi();
  });

  auto& card = Panel(window, "Stats", Band(kStatsTop, 30 + 5 * kRowHeight + 40), palette::Card, 48)
                   .gameObject();
  card.GetComponent<Image>()->raycastTarget = false;
  profile.Tickets = StatRow(card, "Tickets", "Tickets", 0, art::TicketIcon());
  profile.Money = StatRow(card, "Balance", "Money", 1, art::CoinIcon());
  profile.MultiplierText = StatRow(card, "Rewards", "MultiplierText", 2, art::GemIcon());
  profile.LevelText = StatRow(card, "Level", "LevelText", 3, art::StarIcon());
  profile.StarsText = StatRow(card, "Stars", "StarsText", 4, art::StarIcon());
  auto& track =
      Panel(card, "LevelSliderTrack", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 34}, {kWidth - 80, 40}},
            palette::Track, 20);
  track.raycastTarget = false;
  auto& fill =
      Node(track.gameObject(), "LevelSlider", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}})
          .AddComponent<Image>();
  fill.SetColor(palette::Star);
  fill.raycastTarget = false;
  fill.type = Image::Type::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.SetFillAmount(0);
  profile.LevelSlider = fill;

  Bind(TextButton(window, "ShowWithdrawUi", Band(kWithdrawButtonTop, 140, 640), "Withdraw",
                  palette::Action, 56),
       profile, &ProfileUi::ShowWithdrawUi);
}

// The withdraw window over the whole profile window, with the same backdrop and title.
GameObject& WithdrawWindow(GameObject& profileWindow, ProfileUi& profile) {
  auto& window = Node(profileWindow, "WithdrawUiRt", Fill());
  window.AddComponent<Image>().sprite =
      art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  Label(window, "Title", At({0.5f, 1}, {0, -50}, {760, 100}), "Withdraw", 84, palette::Gold, true);
  window.rectTransform()->anchoredPosition = {ProfileUi::kHiddenX, 0};
  profile.WithdrawUiRt = *window.rectTransform();

  auto& back = TextButton(window, "HideWithdrawUi", At({0, 1}, {40, -40}, {170, 110}), "Back",
                          palette::Secondary, 44);
  Bind(back, profile, &ProfileUi::HideWithdrawUi);
  core::HubBack::ClosesOnBack(back);

  auto& card = Panel(window, "BalanceCard", Band(kBalanceTop, 400), palette::Card, 48).gameObject();
  card.GetComponent<Image>()->raycastTarget = false;
  Label(card, "BalanceCaption", Band(30, 70, 800), "Your balance", 46, palette::TextDarkMuted);
  profile.WithdrawBalance =
      Label(card, "WithdrawBalance", Band(110, 150, 800), "$0", 120, palette::ActionDark, true);
  Icon(card, "TicketsIcon", {{0.5f, 1}, {0.5f, 1}, {1, 1}, {-20, -290}, {72, 72}},
       art::TicketIcon());
  profile.MoneyWithdrawWindow =
      Label(card, "MoneyWithdrawWindow", {{0.5f, 1}, {0.5f, 1}, {0, 1}, {0, -280}, {360, 90}}, "0",
            50, palette::TicketDark, true, TextAnchor::MiddleLeft);

  Label(window, "Note", Band(kNoteTop, 150, 940),
        "Cash out your balance to your PayPal account once it reaches $10.", 42,
        palette::TextLightMuted);

  auto& entry = Node(window, "EnterYourEmail", Band(kEntryTop, 520));
  profile.EnterYourEmail = entry;
  Label(entry, "EmailCaption", Band(0, 80), "Your PayPal e-mail", 46, palette::TextLight, true);
  auto& field = ui::CreateInputField("emailIF", entry, "name@example.com");
  ui::SetRect(field.gameObject(), ui::At({0.5f, 1}, {0, -100}, {kWidth, 130}, {0.5f, 1}));
  field.characterLimit = int(email_address::kMaxLength);
  profile.emailIF = field;
  auto& send = TextButton(entry, "WithdrawButFunc", Band(290, 140, 760), ProfileUi::kSendCaption,
                          palette::Action, 52);
  profile.WithdrawBut = send;
  Bind(send, profile, &ProfileUi::WithdrawButFunc);
  send.gameObject().SetActive(false);
  profile.WithdrawStatus =
      Label(window, "WithdrawStatus", Band(kStatusTop, 150, 940), "", 40, palette::TextLight);
  window.SetActive(false);
  return window;
}

}  // namespace

void BuildProfile(GameObject& canvas, Button& tile) {
  auto& root = Node(canvas, "ProfileUi", Fill());
  auto& profile = root.AddComponent<ProfileUi>();
  TileBadge(profile, tile);
  Bind(tile, profile, &ProfileUi::ShowProfileUi);

  auto& window = core::panel_kit::BuildPanel(root, "ProfileUiRt", "Profile", palette::BackdropTop,
                                             palette::BackdropBottom);
  window.rectTransform()->anchoredPosition.y = ProfileUi::kHiddenY;
  profile.ProfileUiRt = *window.rectTransform();
  // The sign-in object lives beside the profile, so it starts with the hub, not with the window.
  ProfileWindow(window, profile, root.AddComponent<AppleLogin>());
  WithdrawWindow(window, profile);
}

}  // namespace account
