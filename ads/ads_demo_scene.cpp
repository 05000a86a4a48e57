/*
 * Builds a one-card screen for trying the ad gate. One button offers a rewarded video through
 * AdsManager, and the callback it passes raises a counter on the card; the other asks for an
 * interstitial that AdsManager may refuse for pacing. Both buttons go through the shared
 * AdsManager instance and do nothing while there is none.
 */
#include "ads/ads_demo_scene.h"

#include <string>

#include "ads/ads_manager.h"
#include "ads/analytics.h"
#include "platform/render/art.h"
#include "platform/ui/ui_factory.h"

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
  // Analytics starts the analytics service in its Awake; AdsManager reports to that service and
  // waits for its remote config, so it is added second.
  GameObject::Create("Analytics").AddComponent<Analytics>();
  GameObject::Create("AdsManager").AddComponent<AdsManager>();

  Canvas& canvas = ui::CreateCanvas("Canvas");
  GameObject& root = canvas.gameObject();
  Image& back = ui::CreateImage(
      "Backdrop", root, art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom));
  ui::Fill(back.gameObject());

  Image& card = ui::CreatePanel("Card", root);
  ui::Place(card.gameObject(), {0.5f, 0.5f}, {0, 100}, {900, 1000});
  Text& title = ui::CreateLabel("Title", card.gameObject(), "Ad gate", 64, palette::TextDark,
                                FontStyle::Bold);
  ui::Place(title.gameObject(), {0.5f, 1}, {0, -90}, {800, 100});

  Text& caption = ui::CreateLabel("RewardCaption", card.gameObject(), "Rewards paid", 44,
                                  palette::TextDarkMuted);
  ui::Place(caption.gameObject(), {0.5f, 1}, {0, -220}, {800, 70});
  Text& count =
      ui::CreateLabel("RewardCount", card.gameObject(), "0", 120, palette::Ticket, FontStyle::Bold);
  ui::Place(count.gameObject(), {0.5f, 1}, {0, -350}, {800, 160});
  auto& counter = count.gameObject().AddComponent<RewardCounter>();
  counter.label = count;

  Button& offer = ui::CreateButton("ShowRewardedAd", card.gameObject(), "Watch video: +1");
  ui::Place(offer.gameObject(), {0.5f, 0}, {0, 380}, {700, 140});
  // A Ref rather than a plain reference, because AdsManager keeps the callback in a static that
  // can outlive this scene; Pay is skipped when the counter is gone.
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
  ui::Place(result.gameObject(), {0.5f, 0}, {0, 180}, {700, 140});
  result.onClick.Add([] {
    if (AdsManager::instance) AdsManager::instance->RequestIntersectional();
  });
}
