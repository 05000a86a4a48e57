/*
 * Keeps the builders in one map keyed by name, so they run in sorted order however they were
 * registered.
 */
#include "core/session/session_features.h"

#include <map>

namespace core {

namespace {

// Built on first use, so registering during static initialisation works too.
std::map<std::string, SessionFeatureBuilder>& Builders() {
  static std::map<std::string, SessionFeatureBuilder> builders;
  return builders;
}

}  // namespace

void RegisterSessionFeature(const std::string& name, SessionFeatureBuilder build) {
  if (build)
    Builders()[name] = std::move(build);
  else
    Builders().erase(name);
}

void BuildSessionFeatures(platform::Scene& scene, SessionFrame& frame) {
  for (auto& [name, build] : Builders()) build(scene, frame);
}

}  // namespace core
