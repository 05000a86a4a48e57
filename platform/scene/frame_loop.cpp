// The desktop's frame loop: frames paced by sleeping until the next one is due.
#include <chrono>
#include <thread>

#include "platform/scene/application.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// Frames a second while the app is out of sight (Application::InFront): enough to notice the way
// back at once, few enough to take under 1% of a core.
constexpr int kBackgroundFrameRate = 10;

}  // namespace

int Engine::Run(unsigned long long maxFrames, bool fast, std::function<int()> finish) {
  using Clock = std::chrono::steady_clock;
  quit_ = false;
  auto last = Clock::now();
  float delta = 0;  // the first frame has no length
  for (unsigned long long n = 0; !quit_ && (maxFrames == 0 || n < maxFrames); ++n) {
    Frame(Application::InFront() ? delta : 0);
    if (quit_ || n + 1 == maxFrames) break;  // no wait after the last frame
    // Out of sight the loop only listens for the way back, taking next to nothing of a core.
    const int fps = !Application::InFront()     ? kBackgroundFrameRate
                    : time_.targetFrameRate > 0 ? time_.targetFrameRate
                                                : 60;
    const auto budget = std::chrono::duration<double>(1.0 / fps);
    if (fast) {
      delta = float(budget.count());
      continue;
    }
    auto next = last + std::chrono::duration_cast<Clock::duration>(budget);
    if (next > Clock::now()) std::this_thread::sleep_until(next);
    auto now = Clock::now();
    delta = std::chrono::duration<float>(now - last).count();
    last = now;
  }
  // Scenes are still loaded, so whatever must be saved on leaving can be.
  Application::quitEvent().Invoke();
  return finish ? finish() : 0;
}

}  // namespace platform
