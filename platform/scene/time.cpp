/*
 * Forwards to the current engine's TimeState, so an engine must exist before any of these calls.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace platform {
namespace {
TimeState& state() { return Engine::Current().time(); }
}  // namespace

namespace Time {
float time() { return float(timeAsDouble()); }
double timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float unscaledTime() { return float(state().unscaledTime); }
float unscaledDeltaTime() { return state().unscaledDeltaTime; }
float fixedDeltaTime() { return state().fixedDeltaTime; }
float timeScale() { return state().timeScale; }
// Negative scales become 0, so game time cannot run backwards.
void SetTimeScale(float scale) { state().timeScale = std::max(scale, 0.0f); }
unsigned long long frameCount() { return state().frameCount; }
}  // namespace Time

namespace Application {
int targetFrameRate() { return state().targetFrameRate; }
// Engine::Run paces at 60 when this is zero or negative.
void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Quit() { Engine::Current().Quit(); }
}  // namespace Application

}  // namespace platform
