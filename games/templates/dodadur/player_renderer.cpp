/*
 * Colours the ball at start with a random hue, after copying the renderer's material to
 * _defaultMaterial, which therefore keeps the colour it had before.
 */
#include "games/templates/dodadur/player_renderer.h"

#include "platform/object/game_object.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::dodadur {

void PlayerRenderer::Start() {
  _renderer = GetComponent<MeshRenderer>();
  if (!_renderer) return;
  _defaultMaterial = _renderer->material;
  _ballColor = Color::HSVToRGB(Random::value(), 0.6f, 0.8f);
  _renderer->material.color = _ballColor;
}

}  // namespace games::dodadur
