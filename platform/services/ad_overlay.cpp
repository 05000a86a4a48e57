/*
 * Builds the widgets of the test ads once, then copies the service's state into them. Create makes
 * the canvas, keeps it across scene loads and hands over the service pointer before Build and
 * Refresh run. From then on LateUpdate calls Refresh, which reads what is showing and how long is
 * left. The buttons only call back into the service, so a press changes the screen at the next
 * Refresh, and the overlay keeps no ad state of its own.
 */
#include "platform/services/ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/ui_factory.h"

namespace platform {
namespace {
// Above every scene's canvases.
constexpr int kOverlayOrder = 1000;
// The standard 320 x 50 banner at the density of a 360-wide phone (3 units per point).
constexpr Vec2 kBannerSize{960, AdOverlay::kBannerHeight};
}  // namespace

AdOverlay& AdOverlay::Create(AdMediation& ads) {
  Canvas& canvas = ui::CreateCanvas("AdOverlay", kOverlayOrder);
  DontDestroyOnLoad(canvas.gameObject());
  auto& overlay = canvas.gameObject().AddComponent<AdOverlay>();
  // Must be set before Refresh, which dereferences it; the button handlers use it later too. Only
  // a plain pointer is kept, so the service must outlive the overlay.
  overlay.ads_ = &ads;
  overlay.Build();
  // Applies the current state at once, so the freshly built ads do not wait for the first
  // LateUpdate to be hidden.
  overlay.Refresh();
  return overlay;
}

void AdOverlay::Build() {
  GameObject& root = gameObject();

  // Full-screen ad: a dimmed backdrop that takes every touch, and a card that is the ad.
  Image& screen = ui::CreateImage("AdScreen", root, nullptr, Color(0, 0, 0, 0.86f));
  screen.raycastTarget = true;
  ui::SetRect(screen.gameObject(), ui::Fill());
  fullScreen_ = screen.gameObject();

  Image& card = ui::CreatePanel("AdBody", screen.gameObject(), palette::Card, 40);
  ui::SetRect(card.gameObject(), ui::At({0.5f, 0.5f}, {0, 60}, {900, 1300}, {0.5f, 0.5f}));
  auto& click = card.gameObject().AddComponent<Button>();
  click.onClick.Add([this] { ads_->ClickAd(); });

  Image& art = ui::CreateImage("AdArt", card.gameObject(),
                               art::VerticalGradient(palette::Secondary, palette::BackdropTop));
  ui::SetRect(art.gameObject(), {{0, 0.35f}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, -24}});

  Text& badge = ui::CreateLabel("AdBadge", art.gameObject(), "TEST AD", 64, palette::TextLight,
                                FontStyle::Bold);
  ui::SetRect(badge.gameObject(), ui::At({0.5f, 0.6f}, {0, 0}, {800, 120}, {0.5f, 0.5f}));
  title_ =
      ui::CreateLabel("AdTitle", card.gameObject(), "", 52, palette::TextDark, FontStyle::Bold);
  ui::SetRect(title_->gameObject(), ui::At({0.5f, 0.3f}, {0, 0}, {820, 90}, {0.5f, 0.5f}));
  countdown_ = ui::CreateLabel("AdCountdown", card.gameObject(), "", 44, palette::TextDarkMuted);
  ui::SetRect(countdown_->gameObject(), ui::At({0.5f, 0.2f}, {0, 0}, {820, 80}, {0.5f, 0.5f}));

  close_ = ui::CreateButton("AdClose", screen.gameObject(), "Close", palette::Danger);
  ui::SetRect(close_->gameObject(), ui::At({0.5f, 0}, {0, 190}, {620, 140}, {0.5f, 0.5f}));
  // Refresh changes this label, so the lookup relies on ui::CreateButton naming its text child
  // Text.
  closeLabel_ = close_->gameObject().FindChild("Text")->GetComponent<Text>();
  close_->onClick.Add([this] { ads_->Close(); });

  // Banner: a strip at the bottom edge.
  Image& banner = ui::CreatePanel("AdBanner", root, palette::Card, 12, false);
  // The pivot is the centre, so raising it by half the height (150 / 2 = 75) puts the strip's
  // lower edge on the screen's.
  ui::SetRect(banner.gameObject(), ui::At({0.5f, 0}, {0, kBannerSize.y / 2}, kBannerSize, {0.5f, 0.5f}));
  auto& bannerClick = banner.gameObject().AddComponent<Button>();
  bannerClick.onClick.Add([this] { ads_->ClickBanner(); });
  Text& bannerText = ui::CreateLabel("AdBannerText", banner.gameObject(),
                                     "<b>TEST AD</b>  Banner 320 x 50", 40, palette::TextDark);
  ui::SetRect(bannerText.gameObject(), ui::Fill());
  banner_ = banner.gameObject();
  // A full-screen ad covers the banner.
  screen.gameObject().SetAsLastSibling();
}

void AdOverlay::LateUpdate() { Refresh(); }

void AdOverlay::Refresh() {
  const FullScreenAd showing = ads_->showing();
  if (fullScreen_->activeSelf() != (showing != FullScreenAd::None))
    fullScreen_->SetActive(showing != FullScreenAd::None);
  if (banner_->activeSelf() != ads_->bannerShown()) banner_->SetActive(ads_->bannerShown());
  if (showing == FullScreenAd::None) return;

  // Rounded up so that 0 appears only once the time is really over: 4.2 s left shows 5 and 0.3
  // shows 1. Truncation would announce the reward up to a second early.
  const int left = int(std::ceil(ads_->secondsLeft()));
  if (showing == FullScreenAd::Interstitial) {
    title_->SetText("Interstitial");
    countdown_->SetText(left > 0 ? "You can close this ad in " + std::to_string(left) : "");
    closeLabel_->SetText("Close");
  } else {
    title_->SetText("Rewarded video");
    countdown_->SetText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!");
    closeLabel_->SetText(left > 0 ? "Close (no reward)" : "Close");
  }
  // The service decides: a video can be closed throughout, an interstitial once its countdown
  // reaches 0.
  close_->SetInteractable(ads_->canClose());
}

}  // namespace platform
