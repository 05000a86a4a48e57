#pragma once
// Makes the stick game's platforms: the one under the player, the one to reach and one waiting
// off screen to the right, and shifts them all left after each successful walk.
#include "games/arcade/stick/stand.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"

namespace games::stick {

class StandSpawner : public platform::Behaviour {
 public:
  // Layout values: the platform template and the two markers whose x bound a new platform.
  platform::Template stand;
  platform::Ref<platform::GameObject> neareast, farthest;

  platform::Ref<Stand> currentStand, nextStand, pendingStand;
  float screenWidth = 0;  // w

  // A new platform at a random x between the markers' x (each + `offset`), at neareast's
  // height and depth, its x scale changed by a random -0.8 to 0.2.
  Stand& SpawnStand(float offset);
  // After a successful walk: the current platform leaves, the next moves to the start, the
  // waiting one slides in, and a new one waits.
  void MoveStands();

 protected:
  void Start() override;
};

// w: twice the main camera's aspect times its orthographic half height (0 without a camera).
float ScreenWidth();

}  // namespace games::stick
