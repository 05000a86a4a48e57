#pragma once
// One of the three places below the board where a drawn piece waits to be dragged.
#include <vector>

#include "games/arcade/woodblock/cube_unit.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace games::woodblock {

class NextViewer : public platform::Behaviour {
 public:
  // Layout values: block pictures enough for the biggest piece, and their size (design units).
  std::vector<platform::Ref<platform::Image>> blockViews;
  float blockSize = 56;
  std::vector<platform::Color> colors;  // block colours by colour index

  // 0: empty; 1: holding a piece that can be picked up.
  int state = 0;
  Types myType = Types::O0;
  Pattem listBlock;
  int rotateTime = 0;  // quarter turns applied
  int color = 0;       // colour index of its blocks

  // Holds a new piece of `info`'s shape in `color`, turned `turns` quarter turns.
  void SetPattem(const PattemInfor& info, int turns, int color);
  // Turns the held piece n quarter turns (never O0, O1 or I3: rotateTime stays 0).
  void RotatePattem(int n);
  // Empties the viewer (state 0).
  void Clear();
  // Shows or hides the held piece (hidden while it is dragged).
  void ShowView(bool shown);

 private:
  void Layout();
};

}  // namespace games::woodblock
