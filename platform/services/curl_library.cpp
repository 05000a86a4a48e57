/*
 * Loads libcurl at run time and binds the functions the exchanges call, so the app can start
 * without the library and callers get a null pointer instead.
 */
#include "platform/services/curl_library.h"

#include <string>

#include "platform/util/log.h"
#include "platform/util/shared_library.h"

namespace platform {
namespace {

using shared_library::Bind;

bool Load(CurlLibrary& c) {
  void* library = shared_library::OpenFirst(
      {"libcurl.so.4", "libcurl.4.dylib", "libcurl-x64.dll", "libcurl.dll"}, "Network: libcurl");
  if (!library) return false;
  bool ok = Bind(library, "curl_easy_init", c.easy_init) &&
            Bind(library, "curl_easy_cleanup", c.easy_cleanup) &&
            Bind(library, "curl_easy_setopt", c.easy_setopt) &&
            Bind(library, "curl_easy_getinfo", c.easy_getinfo) &&
            Bind(library, "curl_easy_perform", c.easy_perform) &&
            Bind(library, "curl_easy_strerror", c.easy_strerror) &&
            Bind(library, "curl_slist_append", c.slist_append) &&
            Bind(library, "curl_slist_free_all", c.slist_free_all);
  if (!ok) {
    // Logged before the unload, while SDL's error text still belongs to the failed lookup; the &&
    // chain stopped at the first failure.
    log::Warning(std::string("Network: libcurl lacks a function (") + SDL_GetError() + ")");
    SDL_UnloadObject(library);
  }
  return ok;
}

}  // namespace

// The statics are initialised once, even with several threads calling; a failed load is remembered
// and not retried.
const CurlLibrary* CurlLibrary::Get() {
  static CurlLibrary library;
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace platform
