/*
 * Opens the SDL_mixer shared library under one of its per-platform names and fills a table of
 * function pointers by symbol name. Get() does this on its first call and returns the same table,
 * or the same nullptr, from then on, so a failed load is not retried.
 */
#include "platform/audio/mixer_library.h"

#include <string>

#include "platform/util/log.h"
#include "platform/util/shared_library.h"

namespace platform {
namespace {

using shared_library::Bind;

bool Load(MixerLibrary& m) {
  void* library = shared_library::OpenFirst(
      {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"},
      "Audio: SDL_mixer");
  if (!library) return false;
  // The chain stops at the first failed lookup, so later lookups cannot replace the error text
  // logged below.
  bool ok = Bind(library, "Mix_OpenAudio", m.OpenAudio) &&
            Bind(library, "Mix_CloseAudio", m.CloseAudio) &&
            Bind(library, "Mix_AllocateChannels", m.AllocateChannels) &&
            Bind(library, "Mix_QuerySpec", m.QuerySpec) &&
            Bind(library, "Mix_QuickLoad_RAW", m.QuickLoad_RAW) &&
            Bind(library, "Mix_FreeChunk", m.FreeChunk) &&
            Bind(library, "Mix_PlayChannel", m.PlayChannel) &&
            Bind(library, "Mix_HaltChannel", m.HaltChannel) &&
            Bind(library, "Mix_Pause", m.Pause) && Bind(library, "Mix_Resume", m.Resume) &&
            Bind(library, "Mix_Volume", m.Volume) && Bind(library, "Mix_Playing", m.Playing);
  if (!ok) {
    log::Warning(std::string("Audio: SDL_mixer library lacks a function (") + SDL_GetError() + ")");
    // Pointers bound so far dangle after this; Get() then returns nullptr, so callers never see
    // them.
    SDL_UnloadObject(library);
  }
  return ok;  // kept loaded for the run: the device may reopen
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  static MixerLibrary library;
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace platform
