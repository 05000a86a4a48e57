/*
 * Holds the tile builders in one map shared by registration and lookup.
 */
#include "core/hub_features.h"

#include <map>

namespace core {

namespace {

std::map<std::string, HubFeatureBuilder>& Builders() {
  static std::map<std::string, HubFeatureBuilder> builders;
  return builders;
}

}  // namespace

void RegisterHubFeature(const std::string& tileName, HubFeatureBuilder build) {
  if (build)
    Builders()[tileName] = std::move(build);
  else
    Builders().erase(tileName);
}

const HubFeatureBuilder* FindHubFeature(const std::string& tileName) {
  auto it = Builders().find(tileName);
  // The pointer leads into the map, where other registrations do not move it; erasing this tile
  // ends it.
  return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace core
