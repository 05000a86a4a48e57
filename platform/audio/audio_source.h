#pragma once
// A sound player on a game object: its own clip (Play, Stop, Pause) plus any number of
// overlapping one-shots. Everything it plays stops when it is disabled, its object deactivated
// or destroyed. Sounds are not placed in space: a position only matters for PlayClipAtPoint's
// temporary object.
#include "platform/audio/audio_clip.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"

namespace platform {

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  const AudioClip* clip = nullptr;  // what Play() plays; from Audio::Clip
  float volume = 1;                 // 0..1; changes apply from the next frame, also while playing
  bool loop = false;                // read when Play() starts
  bool playOnAwake = false;         // Play() each time the source becomes enabled and active

  // Plays `clip` from its start, replacing an earlier Play (one-shots go on). Does nothing
  // without a clip; warns on a disabled or inactive source.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // True while the clip or a one-shot sounds (false while paused).
  bool isPlaying() const;
  // Seconds into the clip of Play(); 0 when it is not playing.
  float time() const;

  // Plays `clip` once at volume x `volumeScale`, overlapping whatever this source plays. Does
  // nothing without a clip; warns on a disabled or inactive source.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

  // Plays `clip` once at `volume` on a new object "One shot audio" at `position`, which destroys
  // itself when the clip has finished.
  static void PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume = 1);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const;
};

}  // namespace platform
