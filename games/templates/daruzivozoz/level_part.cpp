/*
 * Looks the ball up once on waking, then checks each frame how far it has climbed past the part's
 * end and destroys the whole object beyond the limit.
 */
#include "games/templates/daruzivozoz/level_part.h"

#include "games/templates/daruzivozoz/player.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::daruzivozoz {

void LevelPart::Awake() { _player = FindObjectOfType<Player>(); }

Vec3 LevelPart::GetEndPoint() const {
  // Without an end marker the part counts as having no length: it ends at its own origin.
  return _endPoint ? _endPoint->position() : transform().position();
}

void LevelPart::Update() {
  if (_player && _player->GetPosition().y - GetEndPoint().y > _playerDistanceFromlevelPart)
    Destroy(gameObject());
}

}  // namespace games::daruzivozoz
