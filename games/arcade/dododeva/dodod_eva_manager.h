#pragma once
// Makes Dodod Eva's tiles: each landing adds one 7 units beyond the last, at a random x, smaller
// and in another colour as the score climbs.
#include <vector>

#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/template.h"

namespace games::dododeva {

class DododEva_Manager : public platform::Behaviour {
 public:
  // Depth between tile rows (one hop), the height of the tiles and the spread of their x.
  static constexpr float kRowStep = 7, kTileY = -3.5f, kSpreadX = 3;
  // Animation triggers of a tile.
  static constexpr const char* kStartAnim = "StartAnim";
  static constexpr const char* kFinishAnim = "FinishAnim";
  static constexpr const char* kBlockTag = "Block";

  // Layout values.
  // Carries an Animator with kStartAnim and kFinishAnim; its first child is the pad, whose
  // collider is tagged kBlockTag.
  platform::Template Tile;
  std::vector<platform::Color> TileColors{platform::Color::White()};  // by band of 20 points

  // Depth of the last tile made.
  float PrevZ = 25;

  // Makes the next tile, sized and coloured for the current score.
  void NewTile();

  // The scale of a new tile at `score`; 0 means the template's own.
  static float ScaleForScore(int score);
  // The entry of TileColors for a new tile at `score`.
  static size_t ColorIndexForScore(int score, size_t colorCount);
};

}  // namespace games::dododeva
