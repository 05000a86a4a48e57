#pragma once
// The system clipboard when a window is open; otherwise one kept in memory (headless, tests).
#include <string>

namespace platform::Clipboard {

std::string text();
void SetText(const std::string& text);

}  // namespace platform::Clipboard
