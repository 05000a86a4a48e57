#pragma once
// The spin wheel's layout in the hub: its ten segments, the disc drawn from them, the panel and
// the count on the hub's tile.
#include <vector>

#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "rewards/spin_wheel.h"

namespace rewards {

// The hub's ten segments, in the disc's order.
std::vector<SpinWheelSegment> HubWheelSegments();

// Builds the wheel (panel out of view) for `segments` under the hub canvas, puts the free-spin
// count on the hub's wheel tile and binds the tile to open the panel.
SpinWheel& BuildSpinWheel(platform::GameObject& canvas, platform::Button& tile,
                          const std::vector<SpinWheelSegment>& segments);
// The hub feature's builder: the wheel with the hub's segments.
void BuildHubSpinWheel(platform::GameObject& canvas, platform::Button& tile);

}  // namespace rewards
