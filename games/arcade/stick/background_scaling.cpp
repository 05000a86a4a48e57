/*
 * Gives the backdrop a random picture, then scales the object so that its collider's size matches
 * the main camera's view.
 */
#include "games/arcade/stick/background_scaling.h"

#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::stick {

void BackgroundScaling::Start() {
  Camera* camera = Camera::main();
  if (!background || !camera) return;
  auto* sprite = background->GetComponent<SpriteRenderer>();
  if (sprite && !backgrounds.empty())
    sprite->sprite = backgrounds[size_t(Random::Range(0, int(backgrounds.size())))];
  const auto* box = background->GetComponent<BoxCollider2D>();
  const Vec2 size = box ? box->size() : Vec2{1, 1};
  const float half = camera->orthographicSize;
  // Half height 5, aspect 0.6 and a 1 by 1 collider give a scale of 6 by 10, the view's own size.
  background->transform().SetLocalScale(
      {2 * half * camera->aspect() / size.x, 2 * half / size.y, 1});
}

}  // namespace games::stick
