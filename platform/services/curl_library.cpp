#include "platform/services/curl_library.h"

#include <SDL.h>

#include <string>

#include "platform/util/log.h"

namespace platform {
namespace {

constexpr const char* kNames[] = {"libcurl.so.4", "libcurl.4.dylib", "libcurl-x64.dll",
                                  "libcurl.dll"};

template <class F>
bool Bind(void* library, const char* symbol, F& out) {
  out = reinterpret_cast<F>(SDL_LoadFunction(library, symbol));
  return out != nullptr;
}

bool Load(CurlLibrary& c) {
  void* library = nullptr;
  for (const char* name : kNames)
    if ((library = SDL_LoadObject(name))) break;
  if (!library) {
    log::Warning(std::string("Mail: no libcurl library (") + SDL_GetError() + ")");
    return false;
  }
  bool ok = Bind(library, "curl_easy_init", c.easy_init) &&
            Bind(library, "curl_easy_cleanup", c.easy_cleanup) &&
            Bind(library, "curl_easy_setopt", c.easy_setopt) &&
            Bind(library, "curl_easy_getinfo", c.easy_getinfo) &&
            Bind(library, "curl_easy_perform", c.easy_perform) &&
            Bind(library, "curl_easy_strerror", c.easy_strerror) &&
            Bind(library, "curl_slist_append", c.slist_append) &&
            Bind(library, "curl_slist_free_all", c.slist_free_all);
  if (!ok) {
    log::Warning(std::string("Mail: libcurl lacks a function (") + SDL_GetError() + ")");
    SDL_UnloadObject(library);
  }
  return ok;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static CurlLibrary library;
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace platform
