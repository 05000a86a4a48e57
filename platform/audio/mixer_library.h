#pragma once
// SDL_mixer, loaded when the sound device first opens rather than at start: the library and the
// codec libraries it pulls in take longer to map than the whole rest of a headless start, which
// never plays a sound.
#include <SDL_mixer.h>

namespace platform {

struct MixerLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
  void (*CloseAudio)();
  int (*AllocateChannels)(int channels);
  int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
  Mix_Chunk* (*QuickLoad_RAW)(Uint8* mem, Uint32 len);
  void (*FreeChunk)(Mix_Chunk* chunk);
  int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
  int (*HaltChannel)(int channel);
  void (*Pause)(int channel);
  void (*Resume)(int channel);
  int (*Volume)(int channel, int volume);
  int (*Playing)(int channel);

  // The loaded library, or nullptr (with a warning in the log) when it is missing. Loaded once.
  static const MixerLibrary* Get();
};

}  // namespace platform
