#pragma once
// The lotto's layout in the hub: the panel with its choose, waiting and results screens, and the
// text, countdown and highlight on the hub's lotto tile.
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "rewards/lotto_ui.h"

namespace rewards {

// Builds the lotto (panel out of view) under the hub canvas and binds the hub's lotto tile to
// open it. The panel's rules button opens the canvas's lotto rules (MainCanvas).
LottoUi& BuildLottoUi(platform::GameObject& canvas, platform::Button& tile);
// The hub feature's builder.
void BuildHubLotto(platform::GameObject& canvas, platform::Button& tile);

}  // namespace rewards
