/*
 * Keeps one looping music source alive across scene loads and fades its volume by coroutine,
 * always scaling from the volume that Awake found on the source.
 */
#include "games/boarddrift/background_music.h"

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::boarddrift {

Ref<BackgroundMusic> BackgroundMusic::instance_;

void BackgroundMusic::Awake() {
  if (instance_ && instance_.get() != this) {
    Destroy(gameObject());
    return;
  }
  bgMusicAudiosource = GetComponent<AudioSource>();
  if (bgMusicAudiosource) {
    currentVolume = bgMusicAudiosource->volume;
    bgMusicAudiosource->loop = true;
  }
  instance_ = this;
  DontDestroyOnLoad(gameObject());
}

void BackgroundMusic::OnDestroy() {
  // The check keeps the destruction of a duplicate from clearing the survivor.
  if (instance_.get() == this) instance_ = nullptr;
}

void BackgroundMusic::PlayMusic() {
  if (bgMusicAudiosource && !bgMusicAudiosource->isPlaying()) bgMusicAudiosource->Play();
}

void BackgroundMusic::FadeMusic(bool inOut) {
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(inOut));
}

Routine BackgroundMusic::Fade(bool inOut) {
  // The clamp makes the step that passes 1 land exactly on the final volume: from f 0.9, a 0.1 s
  // frame gives 1.1, used as 1.
  for (float f = 0; f <= 1;) {
    f += Time::deltaTime() / kFadeSeconds;
    const float t = mathf::Clamp01(f);
    if (bgMusicAudiosource)
      bgMusicAudiosource->volume = inOut ? currentVolume * t : currentVolume * (1 - t);
    co_await WaitEndOfFrame();
  }
}

}  // namespace games::boarddrift
