/*
 * Switches the ball's effects by index; an index outside the list or an empty slot is ignored when
 * setting and counts as inactive when asked.
 */
#include "games/templates/veduvuzazo/player_fx.h"

namespace games::veduvuzazo {

void PlayerFX::SetActive(int vfxIndex, bool enable) {
  if (vfxIndex >= 0 && vfxIndex < int(_vfx.size()) && _vfx[size_t(vfxIndex)])
    _vfx[size_t(vfxIndex)]->SetActive(enable);
}

bool PlayerFX::IsActive(int vfxIndex) const {
  return vfxIndex >= 0 && vfxIndex < int(_vfx.size()) && _vfx[size_t(vfxIndex)] &&
         _vfx[size_t(vfxIndex)]->activeSelf();
}

}  // namespace games::veduvuzazo
