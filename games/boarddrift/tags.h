#pragma once
// The tag names Board Drift's objects carry, and the states of a run and of its screens.
namespace games::boarddrift {

namespace Tags {
inline constexpr const char* Player = "Player";          // the board
inline constexpr const char* MainCamera = "MainCamera";  // the camera's view box
inline constexpr const char* SlingPoint = "SlingPoint";
inline constexpr const char* Road = "Road";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* HeightChange = "HeightChange";
inline constexpr const char* Star = "Star";
}  // namespace Tags

// States of a run (GameplayController).
enum class states { MENU = 0, PLAY = 1, DEATH = 2 };
// What the screens show (VantorGameManager).
enum class GameState { menu = 0, game = 1, gameover = 2, shop = 3 };

}  // namespace games::boarddrift
