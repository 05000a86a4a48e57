#pragma once
// Walks a canvas's tree in drawing order (parents before children, siblings in order), skipping
// inactive objects and disabled canvases, and carrying what the groups and masks above decide.
#include <functional>

#include "platform/render/draw_context.h"

namespace platform {

class Canvas;
class Graphic;
class GameObject;

struct UiState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  ScreenRect clip;  // valid when clipped
};

void WalkUi(Canvas& root, const std::function<void(Graphic&, const UiState&)>& visit);

// Screen-aligned bounds of a UI object's rectangle (pixels from the bottom-left).
ScreenRect ScreenBounds(const GameObject& object);
// Whether the controls of `object` may take input: every canvas group above allows it.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace platform
