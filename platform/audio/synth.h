#pragma once
// Sounds made in code (the app ships no recorded sounds): short effects shaped by envelopes, and
// a music loop. Each call synthesises afresh and takes a few milliseconds (the music loop tens);
// use Audio::Clip, which makes each clip once, when it is first heard, and keeps it.
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

AudioClip Click();    // 30 ms tap for buttons
AudioClip Pop();      // 90 ms rising blip (a bubble, a piece placed)
AudioClip Coin();     // two-note chime for a coin or a ticket, 0.43 s
AudioClip Whoosh();   // 0.4 s swept noise (a swing, a panel sliding)
AudioClip Success();  // rising arpeggio fanfare, 0.9 s
AudioClip Failure();  // two falling buzzes, 0.65 s
AudioClip Jump();     // 0.18 s upward sweep
AudioClip Hit();      // 0.16 s thump with a noise crack
AudioClip Tick();     // 50 ms countdown tick
AudioClip
Music();  // 8 s stereo loop (four bars at 120 beats a minute); the end flows into the start

struct Recipe {
  const char* name;
  int channels;
  double seconds;  // the clip's length
  AudioClip (*make)();
};
// Every built-in clip, by the name it carries: "click", "pop", "coin", "whoosh", "success",
// "failure", "jump", "hit", "tick", "music".
const std::vector<Recipe>& Recipes();

}  // namespace platform::synth
