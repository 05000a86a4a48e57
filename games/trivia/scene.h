#pragma once
// The trivia scene: the session frame, the title panel, the question panel with its answers,
// lifelines and extras, the result, watch-ad and error panels, and the trivia sound player.
#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::trivia {

// Build index of the trivia scene.
inline constexpr int kTriviaScene = 10;
// The text resource holding the question list.
inline constexpr const char* kQuestionResource = "trivia-questions";

// Builds the scene into `scene` (the scene being built) around the question list `questionsJson`.
void BuildTriviaScene(platform::Scene& scene, const std::string& questionsJson);
// Registers the scene at kTriviaScene, built around the shipped question list.
void RegisterTriviaScene(platform::SceneManager& scenes);

}  // namespace games::trivia
