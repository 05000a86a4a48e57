#pragma once
// A small scene that exercises the ad gate: an offer button whose reward counts, and a result
// button that asks for the paced interstitial. Used by the end-to-end tests of the gate.
namespace platform {
class Scene;
}

namespace ads {

void BuildAdsDemoScene(platform::Scene& scene);

}  // namespace ads
