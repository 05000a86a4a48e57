/*
 * Finds a free voice for each clip, trying the list in order and skipping missing entries; with
 * three voices, a fourth overlapping effect is dropped. Other code reaches the player through the
 * static Instance.
 */
#include "games/trivia/sound_manager.h"

#include "platform/util/static_reset.h"

using namespace platform;

namespace games::trivia {

Ref<SoundManager> SoundManager::Instance;

namespace {
const bool kStaticsReset = OnAppRestart([] { SoundManager::Instance = nullptr; });
}  // namespace

void SoundManager::Awake() { Instance = this; }

void SoundManager::PlayOnce(const AudioClip* clip) {
  if (!gameSettings.is_sound_enabled || !clip) return;
  for (const Ref<AudioSource>& voice : audioSources) {
    if (!voice || voice->isPlaying()) continue;
    voice->clip = clip;
    voice->Play();
    return;
  }
}

}  // namespace games::trivia
