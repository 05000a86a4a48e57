#pragma once
// Libraries loaded on first use (through SDL's loader, so the names differ per system only).
#include <SDL.h>

#include <initializer_list>
#include <string>

#include "platform/util/log.h"

namespace platform::shared_library {

// The first of `names` that loads, or nullptr with a warning naming `what`.
inline void* OpenFirst(std::initializer_list<const char*> names, const std::string& what) {
  for (const char* name : names)
    if (void* library = SDL_LoadObject(name)) return library;
  log::Warning(what + ": the library is missing (" + SDL_GetError() + ")");
  return nullptr;
}

// Sets `out` to the function `symbol` of `library`; false when it has none.
template <class F>
bool Bind(void* library, const char* symbol, F& out) {
  out = reinterpret_cast<F>(SDL_LoadFunction(library, symbol));
  return out != nullptr;
}

}  // namespace platform::shared_library
