// In the browser SDL_mixer is linked into the page (the sound device is the page's audio
// context, which starts on the player's first touch).
#include "platform/audio/mixer_library.h"

namespace platform {

const MixerLibrary* MixerLibrary::Get() {
  static const MixerLibrary library{Mix_OpenAudio,   Mix_CloseAudio,    Mix_AllocateChannels,
                                    Mix_QuerySpec,   Mix_QuickLoad_RAW, Mix_FreeChunk,
                                    Mix_PlayChannel, Mix_HaltChannel,   Mix_Pause,
                                    Mix_Resume,      Mix_Volume,        Mix_Playing};
  return &library;
}

}  // namespace platform
