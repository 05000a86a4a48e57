/*
 * Forwards both calls to the current engine's Audio, which holds the volume; no state is kept
 * here.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"

namespace platform::AudioListener {

float volume() { return Engine::Current().Get<Audio>().listenerVolume(); }
void SetVolume(float volume) { Engine::Current().Get<Audio>().SetListenerVolume(volume); }

}  // namespace platform::AudioListener
