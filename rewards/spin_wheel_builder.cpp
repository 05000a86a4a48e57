// The spin wheel's layout: every segment, position, size, colour and text of the panel is here.
#include "rewards/spin_wheel_builder.h"

#include <array>
#include <cmath>

#include "platform/ui/ui_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/util/format.h"
#include "core/panel_kit.h"

namespace rewards {

using namespace platform;
using namespace platform::ui;
using core::panel_kit::Bind;
using core::panel_kit::PlayClick;

namespace {

// The wheel, in design units from the panel's top edge.
constexpr float kWheelCentreTop = 700;
constexpr float kDiscSize = 880;
constexpr float kRimSize = 960;
// Where a segment's icon (its "logo") and its reward text sit, from the disc's centre.
constexpr float kLogoRadius = 215;
constexpr float kRewardRadius = 350;
// Buttons and counts, from the panel's bottom edge (the bottom 150 units are the ad banner's).
constexpr float kButtonY = 440;
constexpr float kCountY = 295;
constexpr float kHintY = 225;

// Segment colours, repeated around the disc.
constexpr std::array<Color, 5> kSegmentColors{palette::Ticket, palette::Secondary, palette::Heart,
                                              palette::Action, palette::GoldDark};

// A point of the disc `radius` units out along a segment's middle (its local up).
Place OnRadius(float radius, Vec2 size) { return At({0.5f, 0.5f}, {0, radius}, size); }

std::string RewardCaption(const SpinWheelSegment& s) {
  if (s.Type == "Tickets") return std::to_string(int(s.Reward));
  if (s.Type == "Money") return "$" + FormatGeneral(s.Reward);
  return "x2";
}

PictureRef RewardIcon(const SpinWheelSegment& s) {
  if (s.Type == "Tickets") return art::TicketIcon();
  if (s.Type == "Money") return art::CoinIcon();
  return art::StarIcon();
}

// Segment i spans 36 i to 36 (i + 1) degrees anticlockwise from the top, so at the disc's
// rotation -(36 i + 18) its middle stands under the pointer.
void Segment(GameObject& disc, int i, const SpinWheelSegment& data) {
  auto& slice = Node(disc, "SegmentsData[" + std::to_string(i) + "]", Fill());
  slice.transform().SetLocalEulerAngles({0, 0, 36.0f * float(i) + 18});

  auto& wedge = Node(slice, "Wedge", Fill()).AddComponent<Image>();
  wedge.sprite = art::Circle(512);
  wedge.type = Image::Type::Filled;
  wedge.fillMethod = FillMethod::Radial360;
  wedge.fillOrigin = int(FillOrigin::RadialTop);
  wedge.fillClockwise = false;
  wedge.SetFillAmount(0.1f);
  wedge.SetColor(kSegmentColors[size_t(i) % kSegmentColors.size()]);
  wedge.raycastTarget = false;
  wedge.transform().SetLocalEulerAngles({0, 0, -18});

  auto& edge = Panel(slice, "Edge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {8, 440}},
                     palette::Card.WithAlpha(0.85f), 4);
  edge.raycastTarget = false;
  edge.transform().SetLocalEulerAngles({0, 0, 18});

  Icon(slice, "logo", OnRadius(kLogoRadius, {100, 100}), RewardIcon(data));
  Label(slice, "RewardText", OnRadius(kRewardRadius, {200, 80}), RewardCaption(data), 60,
        palette::TextLight, true);
  if (data.Type == "Booster")
    Label(slice, "BoosterMinutes", OnRadius(kRewardRadius - 60, {160, 48}), "10 min", 34,
          palette::TextLight, true);
}

void Wheel(GameObject& panel, SpinWheel& wheel, const std::vector<SpinWheelSegment>& segments) {
  auto& holder = Node(panel, "Wheel", At({0.5f, 1}, {0, -kWheelCentreTop}, {kRimSize, kRimSize}));
  holder.rectTransform()->pivot = {0.5f, 0.5f};
  auto& glow = Icon(holder, "Glow", At({0.5f, 0.5f}, {0, 0}, {1240, 1240}), art::Glow(128));
  glow.SetColor(palette::Gold.WithAlpha(0.35f));
  Icon(holder, "Rim", Fill(), art::Circle(512)).SetColor(palette::GoldDark);
  Icon(holder, "RimInner", At({0.5f, 0.5f}, {0, 0}, {kRimSize - 28, kRimSize - 28}),
       art::Circle(512))
      .SetColor(palette::Gold);
  // Bulbs around the rim, as on a fairground wheel.
  for (int k = 0; k < 20; ++k) {
    float a = float(k) * 18 * 3.14159265f / 180;
    float r = (kRimSize + kDiscSize) / 4;
    Icon(holder, "Bulb", At({0.5f, 0.5f}, {r * std::sin(a), r * std::cos(a)}, {22, 22}),
         art::Circle(64))
        .SetColor(k % 2 ? palette::Card : palette::Star);
  }

  auto& disc = Node(holder, "SpinWheelSegments", At({0.5f, 0.5f}, {0, 0}, {kDiscSize, kDiscSize}));
  for (int i = 0; i < int(segments.size()); ++i) Segment(disc, i, segments[i]);
  wheel.SpinWheelSegments = disc.rectTransform();

  auto& shadow = Node(holder, "SpinWheelSegmentsShadow", Fill());
  auto& gloss = Icon(shadow, "Gloss", At({0.5f, 0.5f}, {-150, 170}, {620, 620}), art::Glow(128));
  gloss.SetColor(palette::Card.WithAlpha(0.22f));
  wheel.SpinWheelSegmentsShadow = shadow;

  Icon(holder, "Hub", At({0.5f, 0.5f}, {0, 0}, {190, 190}), art::Circle(256))
      .SetColor(palette::GoldDark);
  Icon(holder, "HubInner", At({0.5f, 0.5f}, {0, 0}, {160, 160}), art::Circle(256))
      .SetColor(palette::Gold);
  Icon(holder, "HubStar", At({0.5f, 0.5f}, {0, 0}, {110, 110}), art::StarIcon());

  // The pointer: a triangle over the rim at the top, tip down onto the winning segment.
  auto& pointer =
      Icon(holder, "Pointer", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -30}, {110, 110}},
           art::Polygon(3, 128));
  pointer.SetColor(palette::Heart);
  pointer.transform().SetLocalEulerAngles({0, 0, 180});
}

}  // namespace

std::vector<SpinWheelSegment> HubWheelSegments() {
  // Mostly tickets; money is rare and small, and the booster doubles every reward for 10 minutes.
  return {{0.20f, "Tickets", 100}, {0.18f, "Tickets", 25}, {0.03f, "Money", 0.25f},
          {0.17f, "Tickets", 50},  {0.08f, "Booster", 0},  {0.08f, "Tickets", 200},
          {0.05f, "Money", 0.1f},  {0.15f, "Tickets", 30}, {0.04f, "Booster", 0},
          {0.02f, "Tickets", 500}};
}

SpinWheel& BuildSpinWheel(GameObject& canvas, Button& tile,
                          const std::vector<SpinWheelSegment>& segments) {
  // The behaviour sits on an always active holder, so the tile's count stays live while the
  // panel is out of view.
  auto& holder = Node(canvas, "SpinWheel", Fill());
  auto& wheel = holder.AddComponent<SpinWheel>();
  wheel.SegmentsData = segments;

  auto& panel = core::panel_kit::BuildPanel(holder, "SpinWheelRT", "SPIN & WIN",
                                            palette::BackdropBottom, palette::Night);
  Bind(core::panel_kit::CloseButton(panel, "HideSpinWheel"), wheel, &SpinWheel::HideSpinWheel);
  Wheel(panel, wheel, segments);

  auto& spin = TextButton(panel, "SpinBut", At({0.5f, 0}, {0, kButtonY}, {620, 180}), "SPIN!",
                          palette::Action, 84);
  Bind(spin, wheel, &SpinWheel::SpinButFunc);
  wheel.SpinBut = spin.gameObject();
  auto& more = TextButton(panel, "GetSpinsBut", At({0.5f, 0}, {0, kButtonY}, {620, 180}),
                          "\u25B6  Get 2 spins", palette::Secondary, 64);
  Bind(more, wheel, &SpinWheel::ShowRvGetSpins);
  wheel.GetSpinsBut = more.gameObject();
  wheel.AvailableSpinText =
      Label(panel, "AvailableSpinText", At({0.5f, 0}, {0, kCountY}, {800, 70}), "", 52,
            palette::TextLight, true);
  Label(panel, "Hint", At({0.5f, 0}, {0, kHintY}, {900, 60}), "Free spins come back every day", 40,
        palette::TextLightMuted);
  wheel.SpinWheelRT = panel.rectTransform();

  // The hub tile shows the count on a badge across its top.
  auto& badge =
      Panel(tile.gameObject(), "SpinsBadge", At({0.5f, 1}, {0, 22}, {300, 52}), palette::Gold, 26);
  badge.raycastTarget = false;
  wheel.MainMenuButAvailableSpinText = Label(badge.gameObject(), "MainMenuButAvailableSpinText",
                                             Fill(), "", 30, palette::TextDark, true);
  Bind(tile, wheel, &SpinWheel::ShowSpinWheel);
  return wheel;
}

void BuildHubSpinWheel(GameObject& canvas, Button& tile) {
  BuildSpinWheel(canvas, tile, HubWheelSegments());
}

}  // namespace rewards
