/*
 * Uses SDL's clipboard while its video subsystem is up and a local string otherwise; text is not
 * carried between the two.
 */
#include "platform/input/clipboard.h"

#include <SDL.h>

namespace platform::Clipboard {
namespace {
std::string& memory() {
  static std::string text;
  return text;
}
}  // namespace

std::string text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return memory();
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  // SDL returned an allocated copy that the caller must free.
  SDL_free(t);
  return out;
}

void SetText(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    memory() = text;
    return;
  }
  SDL_SetClipboardText(text.c_str());
}

}  // namespace platform::Clipboard
