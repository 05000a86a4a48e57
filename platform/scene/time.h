#pragma once
// The clocks of the frame loop. Game time is scaled (it stands still at time scale 0);
// unscaled time is real time since the app started.

namespace platform {

struct TimeState {
  double time = 0;          // game clock, seconds
  double unscaledTime = 0;  // real seconds since start
  float deltaTime = 0;      // scaled length of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;       // 50 Hz
  float maximumDeltaTime = 1.0f / 3;  // longer frames are cut so physics cannot spiral
  double fixedTime = 0;
  unsigned long long frameCount = 0;
  unsigned long long fixedStepCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = 60;
};

// Read and set the current engine's clocks.
namespace Time {
// Game clock in seconds (frame start; in FixedUpdate the fixed clock).
float time();
double timeAsDouble();
// Scaled frame length; inside FixedUpdate the fixed step length.
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
// 0 pauses game time, scaled waits, tweens and physics; real-time waits go on.
void SetTimeScale(float scale);
unsigned long long frameCount();
}  // namespace Time

namespace Application {
int targetFrameRate();
void SetTargetFrameRate(int fps);
// Ends the frame loop after the current frame.
void Quit();
}  // namespace Application

}  // namespace platform
