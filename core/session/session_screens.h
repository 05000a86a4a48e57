#pragma once
// The layout of InGameUi's screens and progress strip: builds them under `root` (the InGameUi
// object, stretched over the canvas) and sets every field of `ui`. Split from the frame builder
// so each screen's layout reads on its own.
#include <string>

#include "core/session/in_game_ui.h"
#include "platform/object/game_object.h"

namespace core {

void BuildProgressStrip(platform::GameObject& root, InGameUi& ui);
void BuildStartScreen(platform::GameObject& root, InGameUi& ui, const std::string& title);
void BuildWinScreen(platform::GameObject& root, InGameUi& ui);
void BuildLoseScreen(platform::GameObject& root, InGameUi& ui);
void BuildContinueScreen(platform::GameObject& root, InGameUi& ui);
// The leave question, over the other cards.
void BuildLeaveScreen(platform::GameObject& root, InGameUi& ui);

}  // namespace core
