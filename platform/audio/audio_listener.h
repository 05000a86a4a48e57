#pragma once
// The ears of the scene: one global volume over everything heard.
namespace platform::AudioListener {

// Volume of everything heard, 0..1 (default 1); 0 mutes without stopping anything.
float volume();
void SetVolume(float volume);

}  // namespace platform::AudioListener
