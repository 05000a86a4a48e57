/*
 * Plays the hoop's goal effect, fading the sprites directly under the art object while the whole
 * object scales up.
 */
#include "games/templates/veduvuzazo/rim_renderer.h"

#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::veduvuzazo {

void RimRenderer::GoalAnimation() {
  if (!_renderer) return;
  auto& tweens = Engine::Current().Get<TweenRunner>();
  GameObject& art = _renderer->gameObject();
  // The target keeps each sprite's own colour and lowers only its alpha; children without a sprite
  // are skipped.
  for (size_t i = 0; i < art.childCount(); ++i)
    if (auto* sprite = art.Child(i).GetComponent<SpriteRenderer>())
      tweens.To(
          *sprite, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; },
          sprite->color.WithAlpha(0), 0.4f);
  tweens.ScaleTo(*_renderer, Vec3{1.3f, 1.3f, 1.3f}, 0.4f);
}

}  // namespace games::veduvuzazo
