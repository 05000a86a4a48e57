/*
 * Drives the sound device through the MixerLibrary function table. Open() sets mix_ and open_
 * together once SDL's audio subsystem and the mixer are up, and Close() takes both down in reverse
 * order. Play() gets the clip in the device's format from Chunk(), which converts it on first use
 * and caches it by the clip's address until Close(). While the device is closed, channel commands
 * have no effect and queries give 0 or false.
 */
#include "platform/audio/mixer_output.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/mixer_library.h"
#include "platform/util/log.h"

namespace platform {
namespace {
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for effects, safe from dropouts

// Also keeps out -1, the channel of an unheard voice, which SDL_mixer's halt, pause and volume
// calls take to mean every channel.
bool ValidChannel(int channel) { return channel >= 0 && channel < MixerOutput::kChannels; }
}  // namespace

bool MixerOutput::Open() {
  if (open_) return true;
  const MixerLibrary* mix = MixerLibrary::Get();
  if (!mix) {
    log::Warning("Audio: no sound mixer; playing silently");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    return false;
  }
  if (mix->OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log::Warning(std::string("Audio: cannot open the sound device (") + Mix_GetError() +
                 "); playing silently");
    // SDL counts subsystem starts, so this one is matched here; Close() returns early while open_
    // is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix->AllocateChannels(kChannels);
  mix_ = mix;
  open_ = true;
  return true;
}

void MixerOutput::Close() {
  if (!open_) return;
  // Halt first: the mixer thread must be done with a chunk before it is freed.
  mix_->HaltChannel(-1);
  for (auto& [clip, converted] : chunks_) mix_->FreeChunk(converted.chunk);
  // The chunks only borrowed these bytes, so they are released after the chunks are freed.
  chunks_.clear();
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mix_ = nullptr;
  open_ = false;
}

Mix_Chunk* MixerOutput::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second.chunk;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  mix_->QuerySpec(&rate, &format, &channels);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels()), AudioClip::kSampleRate, format,
                        Uint8(channels), rate) < 0) {
    log::Warning("Audio: cannot convert clip " + clip.name() + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  Converted converted;
  const auto& samples = clip.samples();
  cvt.len = int(samples.size() * sizeof(int16_t));
  // SDL converts in place and needs room for its largest intermediate result: with a len_mult of
  // 4, 2000 bytes of samples get an 8000-byte buffer.
  converted.bytes.resize(size_t(cvt.len) * size_t(std::max(cvt.len_mult, 1)));
  std::memcpy(converted.bytes.data(), samples.data(), size_t(cvt.len));
  if (cvt.needed) {
    cvt.buf = converted.bytes.data();
    SDL_ConvertAudio(&cvt);
    // Cuts off the leftover working space, which would otherwise be played after the clip.
    converted.bytes.resize(size_t(cvt.len_cvt));
  }
  converted.chunk = mix_->QuickLoad_RAW(converted.bytes.data(), Uint32(converted.bytes.size()));
  // The byte vector moves into the map with its heap buffer, so the chunk's pointer stays valid.
  return chunks_.emplace(&clip, std::move(converted)).first->second.chunk;
}

void MixerOutput::Play(int channel, const AudioClip& clip, bool loop) {
  assert(ValidChannel(channel) && "no such mixer channel");
  if (!open_) return;
  if (Mix_Chunk* chunk = Chunk(clip)) mix_->PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerOutput::Halt(int channel) {
  if (open_ && ValidChannel(channel)) mix_->HaltChannel(channel);
}

void MixerOutput::SetPaused(int channel, bool paused) {
  if (!open_ || !ValidChannel(channel)) return;
  if (paused)
    mix_->Pause(channel);
  else
    mix_->Resume(channel);
}

void MixerOutput::SetVolume(int channel, float volume) {
  if (!open_ || !ValidChannel(channel)) return;
  // The mixer's scale is 0 to 128, so 0.3 becomes 38.4 and is stored as 38; volume() then reads
  // back about 0.297.
  mix_->Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

float MixerOutput::volume(int channel) const {
  if (!open_ || !ValidChannel(channel)) return 0;
  // A volume of -1 asks for the current value without changing it.
  return float(mix_->Volume(channel, -1)) / MIX_MAX_VOLUME;
}

bool MixerOutput::sounding(int channel) const {
  return open_ && ValidChannel(channel) && mix_->Playing(channel) != 0;
}

}  // namespace platform
