/*
 * Builds a card with an explanation and two buttons, each of which stores its value and leaves for
 * scene 0. There is no third button, so leaving by the scene's own controls always records a
 * choice. Registration only hands over the builder, to be run for the scene.
 */
#include "games/templates/consent_scene.h"

#include "platform/ui/ui_factory.h"
#include "games/templates/level_loader.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

using namespace platform;
using namespace platform::ui;

namespace games::templates {

namespace {

// Tells the player what both buttons mean, so it has to change along with them.
constexpr const char* kExplanation =
    "Our games are free because of ads. With personalised ads, the ad network may use an "
    "identifier of this device to show ads that suit you. Without them you see as many ads, "
    "chosen without it. You can change this at any time from a game's settings.";

void Choose(int npa) {
  // Stored before the load, so that code run by the next scene reads the new value.
  Prefs::SetInt(kNpaKey, npa);
  Engine::Current().scenes().LoadScene(0);
}

}  // namespace

void BuildConsentScene(Scene&) {
  auto& canvas = GameObject::CreateUI("ConsentCanvas");
  canvas.AddComponent<Canvas>();
  auto& back = Node(canvas, "Backdrop", Fill()).AddComponent<Image>();
  back.sprite = art::VerticalGradient(palette::BackdropTop, palette::BackdropBottom);
  auto& card =
      Panel(canvas, "Card", At({0.5f, 0.5f}, {0, 60}, {920, 1200}), palette::Card, 56).gameObject();
  Label(card, "Title", At({0.5f, 1}, {0, -110}, {820, 120}), "Your ad choices", 72,
        palette::TextDark, true);
  Label(card, "Explanation", At({0.5f, 1}, {0, -240}, {800, 540}), kExplanation, 42,
        palette::TextDark);
  // The buttons are placed from the card's bottom edge: offsets 260 and 80 lie 180 apart, which
  // leaves a gap of 30 between buttons 150 high.
  TextButton(card, "Choose(0)", At({0.5f, 0}, {0, 260}, {760, 150}), "Personalised ads",
             palette::Action, 52)
      .onClick.Add([] { Choose(0); });
  TextButton(card, "Choose(1)", At({0.5f, 0}, {0, 80}, {760, 150}), "Non-personalised ads",
             palette::Secondary, 52)
      .onClick.Add([] { Choose(1); });
}

void RegisterConsentScene(SceneManager& scenes) {
  scenes.Register(kConsentScene, "Ad consent", BuildConsentScene);
}

}  // namespace games::templates
