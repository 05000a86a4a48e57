/*
 * Turns a saved line of four numbers into a window rectangle and back, and picks the opening
 * place: the saved one if it passes the checks, otherwise a fitted one.
 */
#include "platform/render/window_place.h"

#include <algorithm>
#include <sstream>

namespace platform {

WindowPlace FitPortrait(const WindowPlace& usable) {
  const int roomHeight = std::max(1, usable.height - kTitleBarAllowance);
  // The tighter side sets the height. For 1920x1080 at 0,0 the room is 1048, so the window is
  // 589x1048 at 665,32.
  int height = std::min(roomHeight, usable.width * 16 / 9);
  int width = height * 9 / 16;
  return {.x = usable.x + (usable.width - width) / 2,
          .y = usable.y + kTitleBarAllowance + (roomHeight - height) / 2,
          .width = width,
          .height = height};
}

WindowPlace ChooseWindowPlace(std::span<const WindowPlace> usable,
                              const std::optional<WindowPlace>& remembered) {
  if (usable.empty()) return remembered.value_or(WindowPlace{0, 0, 540, 960});
  if (remembered && remembered->width >= kMinWindowWidth &&
      remembered->height >= kMinWindowHeight) {
    const WindowPlace& r = *remembered;
    // The whole window must lie in a single area, so one straddling two displays is fitted afresh.
    for (const WindowPlace& area : usable)
      if (r.x >= area.x && r.y - kTitleBarAllowance >= area.y &&
          r.x + r.width <= area.x + area.width && r.y + r.height <= area.y + area.height)
        return r;
  }
  return FitPortrait(usable.front());
}

std::optional<WindowPlace> ParseWindowPlace(const std::string& text) {
  std::istringstream in(text);
  WindowPlace p;
  std::string rest;
  // The trailing newline passes as whitespace; a fifth word rejects the text.
  if (!(in >> p.x >> p.y >> p.width >> p.height) || (in >> rest)) return std::nullopt;
  return p;
}

std::string WindowPlaceText(const WindowPlace& p) {
  return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
         std::to_string(p.height) + "\n";
}

}  // namespace platform
