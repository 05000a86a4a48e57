#pragma once
// The session frame every mini-game scene holds: GamesManager, InGameUi with its screens and
// progress strip, the top bar, the level-up window and the ad manager. A game's scene builder
// calls BuildSessionFrame, puts its own objects under `playArea` and binds its start to
// `startEvent`.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/util/event.h"

namespace core {

class GamesManager;
class InGameUi;

// The layout values of a mission game's session.
struct SessionLayout {
  std::string gameName;
  std::string title;  // shown on the start screen
  std::vector<int> neededScores;
  bool SaveScoreAfterSceneReload = false;
  int MinMaxTournamentScore = 0;
  int MaxMaxTournamentScore = 0;
};

// What a game needs of its frame.
struct SessionFrame {
  GamesManager* gamesManager = nullptr;
  InGameUi* inGameUi = nullptr;
  // UI rectangle behind the screens and the strip, over the screen above the ad banner's strip;
  // the game's own widgets go here. The frame also keeps every camera's view above that strip
  // (PlayArea), so a game's world needs nothing for it: take the visible world's edges from the
  // camera (ViewportToWorldPoint, pixelRect), not from the whole screen.
  platform::GameObject* playArea = nullptr;
  // Raised by the play tap (GamesManager::StartEvent).
  platform::Event<>* startEvent = nullptr;
};

// Layout errors of a session, each naming the scene and the field; empty when the layout is fine.
std::vector<std::string> CheckSessionLayout(const std::string& sceneName,
                                            const SessionLayout& layout);

// Builds the frame into `scene` (the scene being built). A layout error logs a warning naming
// the scene and the field and builds nothing (the scene stays empty; nothing can divide by a
// needed score of 0).
std::optional<SessionFrame> BuildSessionFrame(platform::Scene& scene, const SessionLayout& layout);

// Hides the frame's full-screen backdrop, for a game whose world, drawn by its camera under the
// session's canvas, would be covered by it.
void HideSessionBackdrop(const SessionFrame& frame);

}  // namespace core
