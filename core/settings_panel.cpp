// Every position, size, colour and text of the settings screen is set here.
#include "core/settings_panel.h"

#include <array>
#include <functional>
#include <string>

#include "core/hub_back.h"
#include "core/panel_kit.h"
#include "core/player_settings.h"
#include "platform/object/ref.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"

namespace core {

using namespace platform;
using namespace platform::ui;
using panel_kit::OnTap;
using player_settings::Switch;

namespace {

// The card and its rows, in design units from the card's top.
constexpr float kCardHeight = 1240;
constexpr float kConfirmHeight = 660;
constexpr float kFirstRowTop = 190;
// Five rows start at 190, 340, 490, 640 and 790; the last switch, 110 high, ends at 900, short of
// the reset button at 990. A sixth row would start at 940 and run into that button, so kResetTop
// and kCardHeight have to grow with the list.
constexpr float kRowHeight = 150;
constexpr Vec2 kSwitchSize{220, 110};
constexpr float kResetTop = 990;

struct Row {
  Switch which;
  const char* name;  // of the switch button, for scripts
  const char* caption;
};
// Listed in display order. The array size must equal the number of entries: a spare slot would
// compile, but with a null name that SwitchRow turns into a std::string.
constexpr std::array<Row, 5> kRows{{
    {Switch::Music, "MusicSwitch", "Music"},
    {Switch::Sound, "SoundSwitch", "Sound"},
    {Switch::Haptics, "HapticsSwitch", "Haptics"},
    {Switch::LargerText, "LargerTextSwitch", "Larger text"},
    {Switch::ReducedMotion, "ReducedMotionSwitch", "Reduced motion"},
}};

// The caption and colour of a switch show its state.
void ShowState(Button& button, bool on) {
  // Takes only buttons with an Image and a child named "Caption" that holds a Text, since neither
  // lookup is checked.
  button.gameObject().GetComponent<Image>()->SetColor(on ? palette::Action
                                                         : palette::TextDarkMuted);
  button.gameObject().FindChild("Caption")->GetComponent<Text>()->SetText(on ? "On" : "Off");
}

void SwitchRow(GameObject& card, const Row& row, float top) {
  Label(card, std::string(row.name) + "Label", At({0, 1}, {60, -top}, {520, kSwitchSize.y}),
        row.caption, 52, palette::TextDark, true, TextAnchor::MiddleLeft);
  Button& button =
      TextButton(card, row.name, At({1, 1}, {-60, -top}, kSwitchSize), "Off", palette::Action);
  // Replaces the "Off" and the colour given above, which are placeholders, with the stored state.
  ShowState(button, player_settings::IsOn(row.which));
  Ref<Button> ref(button);
  // The handler outlives this call, so it captures the switch by value and the button through a
  // Ref. It reads the setting back after writing it, so the caption shows what is stored and not
  // what was asked for.
  OnTap(button, [ref, which = row.which] {
    player_settings::Set(which, !player_settings::IsOn(which));
    if (ref) ShowState(*ref, player_settings::IsOn(which));
  });
}

// "Reset progress?": Cancel, or Reset, which keeps a copy of the store, clears it and opens the
// hub afresh; a copy that cannot be made leaves everything as it was and says so.
GameObject& ResetConfirm(GameObject& canvas) {
  // ModalCard returns the card that takes the contents and sets this to the enclosing window,
  // which is the object to show and hide.
  GameObject* window = nullptr;
  auto& card = panel_kit::ModalCard(canvas, "ResetProgressConfirm", kConfirmHeight, window);
  GameObject& dialog = *window;
  Label(card, "Title", At({0.5f, 1}, {0, -60}, {780, 90}), "Reset progress?", 64, palette::TextDark,
        true);
  auto& body = Label(card, "Body", At({0.5f, 1}, {0, -170}, {760, 220}),
                     "Tickets, money, missions and levels start again. A copy of your progress "
                     "is kept in the data folder.",
                     44, palette::TextDarkMuted);
  Ref<Text> bodyRef(body);
  Ref<GameObject> dialogRef(dialog);
  auto& cancel = TextButton(card, "CancelResetProgress", At({0.5f, 0}, {-200, 70}, {340, 130}),
                            "Cancel", palette::Action);
  OnTap(cancel, [dialogRef] {
    if (dialogRef) dialogRef->SetActive(false);
  });
  // HubBack is given Cancel, whose handler only hides the dialog, and not Reset.
  HubBack::ClosesOnBack(cancel);
  OnTap(TextButton(card, "ConfirmResetProgress", At({0.5f, 0}, {200, 70}, {340, 130}), "Reset",
                   palette::Danger),
        [bodyRef] {
          // Reloading rebuilds the whole scene from the cleared store, so the dialog needs no
          // closing on success. On failure it stays open and its body text gives way to the
          // message.
          if (player_settings::ResetProgress())
            Engine::Current().scenes().ReloadScene();
          else if (bodyRef)
            bodyRef->SetText("No copy of your progress could be made, so nothing was reset.");
        });
  return dialog;
}

}  // namespace

// Builds two windows on the canvas, the settings and the reset confirmation, and wires the buttons
// that show and hide them. The handlers run long after this returns, so they hold Refs and do
// nothing once their window is gone.
void BuildSettingsPanel(GameObject& canvas, Button& open) {
  GameObject* window = nullptr;
  auto& card = panel_kit::ModalCard(canvas, "Settings", kCardHeight, window);
  GameObject& panel = *window;
  Label(card, "Title", At({0.5f, 1}, {0, -50}, {700, 100}), "Settings", 68, palette::TextDark,
        true);
  Ref<GameObject> panelRef(panel);
  auto& close = TextButton(card, "HideSettings", At({1, 1}, {-30, -30}, {110, 110}), "\u2715",
                           palette::TextDarkMuted, 56);
  OnTap(close, [panelRef] {
    if (panelRef) panelRef->SetActive(false);
  });
  HubBack::ClosesOnBack(close);
  for (size_t i = 0; i < kRows.size(); ++i)
    SwitchRow(card, kRows[i], kFirstRowTop + float(i) * kRowHeight);

  // Created after the settings window so that it draws on top. Opening it leaves the settings
  // active underneath, so Cancel returns the player there.
  GameObject& confirm = ResetConfirm(canvas);
  Ref<GameObject> confirmRef(confirm);
  OnTap(TextButton(card, "ShowResetProgress", At({0.5f, 1}, {0, -kResetTop}, {600, 130}),
                   "Reset progress", palette::Danger),
        [confirmRef] {
          if (confirmRef) confirmRef->SetActive(true);
        });
  OnTap(open, [panelRef] {
    if (panelRef) panelRef->SetActive(true);
  });
}

}  // namespace core
