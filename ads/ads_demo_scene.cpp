#include "ads/ads_demo_scene.h"

#include <string>

#include "ads/ads_manager.h"
#include "ads/analytics.h"
#include "platform/render/art.h"
#include "platform/ui/ui_factory.h"

namespace ads {

using namespace platform;

namespace {
// Counts the rewards the gate pays and shows the count.
class RewardCounter : public Behaviour {
 public:
  // Must be set before the first Pay, which uses it unchecked.
  Ref<Text> label;
  int count = 0;
  void Pay() {
    ++count;
    label->SetText(std::to_string(count));
  }
};
}  // namespace

void BuildAdsDemoScene(Scene&) {
  GameObject::Create("Analytics").AddComponent<Analytics>();
  GameObject::Create("AdsManager").AddComponent<AdsManager>();

  Canvas& canvas = ui::CreateCanvas("Canvas");
  GameObject& root = canvas.gameObject();
  Image& back = ui::CreateImage(
      "Backdrop", root, art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom));
  ui::SetRect(back.gameObject(), ui::Fill());

  Image& card = ui::CreatePanel("Card", root);
  ui::SetRect(card.gameObject(), ui::At({0.5f, 0.5f}, {0, 100}, {900, 1000}, {0.5f, 0.5f}));
  Text& title = ui::CreateLabel("Title", card.gameObject(), "Ad gate", 64, palette::TextDark,
                                FontStyle::Bold);
  ui::SetRect(title.gameObject(), ui::At({0.5f, 1}, {0, -90}, {800, 100}, {0.5f, 0.5f}));

  Text& caption = ui::CreateLabel("RewardCaption", card.gameObject(), "Rewards paid", 44,
                                  palette::TextDarkMuted);
  ui::SetRect(caption.gameObject(), ui::At({0.5f, 1}, {0, -220}, {800, 70}, {0.5f, 0.5f}));
  Text& count =
      ui::CreateLabel("RewardCount", card.gameObject(), "0", 120, palette::Ticket, FontStyle::Bold);
  ui::SetRect(count.gameObject(), ui::At({0.5f, 1}, {0, -350}, {800, 160}, {0.5f, 0.5f}));
  auto& counter = count.gameObject().AddComponent<RewardCounter>();
  counter.label = count;

  Button& offer = ui::CreateButton("ShowRewardedAd", card.gameObject(), "Watch video: +1");
  ui::SetRect(offer.gameObject(), ui::At({0.5f, 0}, {0, 380}, {700, 140}, {0.5f, 0.5f}));
  Ref<RewardCounter> counterRef = counter;
  offer.onClick.Add([counterRef] {
    if (!AdsManager::instance) return;
    AdsManager::instance->ShowRewardedAd(
        [counterRef] {
          if (counterRef) counterRef->Pay();
        },
        "Demo reward");
  });

  Button& result = ui::CreateButton("RequestIntersectional", card.gameObject(),
                                    "Result screen: paced ad", palette::Secondary);
  ui::SetRect(result.gameObject(), ui::At({0.5f, 0}, {0, 180}, {700, 140}, {0.5f, 0.5f}));
  result.onClick.Add([] {
    if (AdsManager::instance) AdsManager::instance->RequestIntersectional();
  });
}

}  // namespace ads
