#pragma once
// Features above core that add to every mini-game's session (the tournaments) register a builder
// here from the app; BuildSessionFrame calls each one with the scene being built and its frame,
// after the screens and before the level-up window and the top bar, so their screens sit under
// those two.
#include <functional>
#include <string>

#include "core/session/session_frame.h"

namespace core {

using SessionFeatureBuilder = std::function<void(platform::Scene& scene, SessionFrame& frame)>;

// Registers (or replaces) the builder named `name`; an empty builder takes it out again.
void RegisterSessionFeature(const std::string& name, SessionFeatureBuilder build);
// Runs every registered builder, in the order of their names.
void BuildSessionFeatures(platform::Scene& scene, SessionFrame& frame);

}  // namespace core
