#pragma once
// The Ball Jump scene: the session frame, the camera, two walls in three versions each, the
// ball with its effects, spikes above and below and two saws.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::balljump {

// Build index of the Ball Jump scene.
constexpr int kBallJumpScene = 8;

// Builds the scene into `scene` (the scene being built).
void BuildBallJumpScene(platform::Scene& scene);
// Registers the scene at kBallJumpScene.
void RegisterBallJumpScene(platform::SceneManager& scenes);

}  // namespace games::balljump
