/*
 * Turns a press and its release into the stick's ToScale and StopScale, with isClicked marking the
 * time between them.
 */
#include "games/arcade/stick/on_click.h"

#include "core/session/games_manager.h"
#include "games/arcade/stick/player_controller.h"
#include "games/arcade/stick/rotator.h"
#include "games/arcade/stick/stick_controller.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::stick {

bool OnClick::Ready() const {
  // moving() stays true after a fall, as only the walk back clears it, so no stick starts once the
  // walk has failed.
  return core::GamesManager::GameStarted && Time::timeScale() > 0 && stick && !stick->isScaling &&
         rotator && !rotator->isRotating && player && !player->moving();
}

void OnClick::Update() {
  if (!core::GamesManager::GameStarted) return;
  // The height limit applies to the press alone, so a finger that slides higher can still release
  // the stick.
  if (!isClicked && Input::GetMouseButtonDown(0) && Ready() &&
      Input::mousePosition().y < kPressAreaTop * float(Screen::height())) {
    isClicked = true;
    stick->ToScale();
  } else if (isClicked && !Input::GetMouseButtonHeld(0)) {
    isClicked = false;
    stick->StopScale();
  }
}

}  // namespace games::stick
