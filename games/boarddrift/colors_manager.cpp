/*
 * Blends the camera's background to a randomly chosen colour, one coroutine step per frame, for
 * callers that reach it through `instance`.
 */
#include "games/boarddrift/colors_manager.h"

#include "platform/scene/time.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::boarddrift {

Ref<ColorsManager> ColorsManager::instance;

void ColorsManager::Awake() { instance = this; }

void ColorsManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

Color ColorsManager::GetRandomColor() const {
  if (colors.empty()) return Color::Black();
  return colors[size_t(Random::Range(0, int(colors.size())))];
}

void ColorsManager::ChangeCameraColor() {
  if (camera) StartCoroutine(Blend(GetRandomColor()));
}

Routine ColorsManager::Blend(Color to) {
  const Color from = camera->backgroundColor;
  for (float f = 0; f <= 1;) {
    // At 60 frames a second f grows by about 0.033 a frame, so the blend takes some 30 steps.
    f += Time::deltaTime() / kBlendSeconds;
    if (camera) camera->backgroundColor = Color::Lerp(from, to, f);
    co_await WaitEndOfFrame();
  }
}

}  // namespace games::boarddrift
