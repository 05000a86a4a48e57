/*
 * Lays the ground pieces side by side, then recycles them endlessly as the player moves right.
 */
#include "games/templates/veduvuzazo/ground_loop.h"

#include "platform/object/game_object.h"

using namespace platform;

namespace games::veduvuzazo {

void GroundLoop::Start() {
  if (_renderers.empty() || !_renderers[0]) return;
  const Transform& first = _renderers[0]->transform();
  // The width in the world is the sprite's own width times its scale. The first piece's width
  // stands for all, so the pieces need equal widths.
  groundWidth = _renderers[0]->worldSize().x * first.lossyScale().x;
  lastGroundIndex = int(_renderers.size()) - 1;
  for (size_t i = 0; i < _renderers.size(); ++i) {
    Transform& t = _renderers[i]->transform();
    t.SetPosition({groundWidth * float(i), t.position().y, 0});
  }
}

void GroundLoop::Update() {
  if (!_player || _renderers.empty()) return;
  const Transform& last = _renderers[size_t(lastGroundIndex)]->transform();
  if (_player->position().x < last.position().x) return;
  // The pieces keep their cyclic order, so the one after the front is the rearmost. With three
  // pieces 10 wide at 0, 10 and 20, reaching x = 20 moves piece 0 to 30 and makes it the front.
  const int next = (lastGroundIndex + 1) % int(_renderers.size());
  _renderers[size_t(next)]->transform().SetPosition(
      {last.position().x + groundWidth, last.position().y, 0});
  lastGroundIndex = next;
}

}  // namespace games::veduvuzazo
