#pragma once
// What the hub's reward panels (spin wheel, lotto) share: the panel below the top bar, sliding
// up into view and down out of it, and buttons bound to a behaviour's operation with a click.
#include <functional>
#include <string>

#include "core/ui_kit.h"
#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"

namespace hub_panel {

// Anchored y of a panel in view and out of view; a slide takes kSlideSeconds, in-out quadratic.
constexpr float kShownY = 0;
constexpr float kHiddenY = -1500;
constexpr float kSlideSeconds = 0.25f;

// A full-width panel under `holder` that leaves the top bar's band free (the bar stays in view
// above it), with a gradient backdrop and a title; out of view and switched off.
platform::GameObject& Build(platform::GameObject& holder, const std::string& name,
                            const std::string& title, platform::Color top, platform::Color bottom);
// Slides `panel` to anchored y (kShownY or kHiddenY). A slide still running is finished first,
// so its `done` always runs; a panel slid out is switched off at the end, then `done` runs.
void Slide(platform::RectTransform& panel, float y, std::function<void()> done = nullptr);

// Binds `button` to `operation` of `target` (while it lives), with a click.
template <class T>
void Bind(platform::Button& button, T& target, void (T::*operation)()) {
  platform::Ref<T> ref(target);
  button.onClick.Add([ref, operation] {
    ui_kit::PlayClick();
    if (ref) (ref.get()->*operation)();
  });
}

// The panel's close button ("\u2715") at its top right, pressed by the back key too.
platform::Button& CloseButton(platform::GameObject& panel, const std::string& name);

}  // namespace hub_panel
