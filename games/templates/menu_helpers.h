#pragma once
// Small pieces the template games' menus share: interactable flags, the pulse of a button or a
// hint, and the reload behind restart and home.
#include <functional>

#include "games/templates/level_loader.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"

namespace games::templates {

// Sets a button's interactable flag, when the button is set.
void SetInteractable(const platform::Ref<platform::Button>& button, bool on);
// An endless pulse of `o` to `scale` and back, 0.3 s each way, quadratic ease-out.
void Pulse(platform::GameObject& o, platform::Vec3 scale);
// Ends a pulse: the object's tweens go and its scale is 1 again.
void StopPulse(platform::GameObject& o);

// The exit menu's yes: back to the hub through the session frame (BackToMenu); the app ends only
// where the menus run without a session.
void LeaveGame();

// Reloads the active scene from `owner` (the routine runs on it); once the new scene has
// started, `then` runs on the new scene's manager.
template <class Manager>
void Reload(platform::Behaviour& owner, std::function<void(Manager&)> then) {
  owner.StartCoroutine(ReloadLevelAsync([then = std::move(then)] {
    if (auto* manager = platform::FindObjectOfType<Manager>()) then(*manager);
  }));
}

}  // namespace games::templates
