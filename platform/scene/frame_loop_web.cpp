// The browser's frame loop: the page's animation frames drive Engine::Frame, so no frame ever
// waits inside the app. Hiding the page (another tab, the phone's home screen, closing it) is the
// app going to the background: that frame runs at once, while the page may still save.
#include <SDL.h>
#include <emscripten.h>

#include "platform/scene/application.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct Loop {
  Engine* engine = nullptr;
  unsigned long long maxFrames = 0;
  unsigned long long frames = 0;
  bool fast = false;
  double lastMs = 0;  // when the last frame ran
  std::function<int()> finish;
  bool backHeld = false;  // the page's back key went down; it goes up in the next frame
};

Loop loop;

// A display faster than the target rate (120 Hz phones) skips the animation frames it does not
// need; a little slack keeps 60 Hz displays from skipping one now and then.
bool DueAt(double nowMs, int fps) { return nowMs - loop.lastMs >= 1000.0 / fps * 0.9; }

void PushBackKey(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
}

// Runs one frame; then, if it committed to the settings store, the page copies the data folder to
// the browser's storage before anything else runs.
void RunFrame(Engine& engine, float seconds) {
  engine.Frame(seconds);
  ++loop.frames;
  EM_ASM({
    if (Module.hubCommitted) Module.hubPersist();
  });
}

// One animation frame; `now` runs a frame even before it is due.
void Tick(bool now) {
  Engine& engine = *loop.engine;
  const double start = emscripten_get_now();
  if (loop.backHeld) {
    PushBackKey(false);
    loop.backHeld = false;
  }
  const int fps = engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : 60;
  if (loop.fast) {
    // Frames of 1 / fps each, as many as fit in most of one display frame.
    do {
      RunFrame(engine, 1.0f / float(fps));
    } while (!engine.quitRequested() && loop.frames != loop.maxFrames &&
             emscripten_get_now() - start < 12);
  } else {
    if (!now && loop.frames > 0 && !DueAt(start, fps)) return;
    // Out of sight (hidden, or back from it) frames take no time.
    const float seconds =
        loop.frames == 0 || !Application::InFront() ? 0.0f : float((start - loop.lastMs) / 1000.0);
    RunFrame(engine, seconds);
  }
  loop.lastMs = start;
  // The page hears of the first frame (its loading notice goes) and, when it listens, of the
  // time each animation frame took (the browser figures).
  EM_ASM(
      {
        if ($0 == 1) Module.hubFirstFrame();
        if (Module.hubOnFrame) Module.hubOnFrame($1);
      },
      int(loop.frames == 1), emscripten_get_now() - start);
  if (!engine.quitRequested() && loop.frames != loop.maxFrames) return;
  emscripten_cancel_main_loop();
  loop.engine = nullptr;  // the page is done: a later hide runs no frame
  // Scenes are still loaded, so whatever must be saved on leaving can be.
  Application::quitEvent().Invoke();
  emscripten_force_exit(loop.finish ? loop.finish() : 0);
}

}  // namespace

int Engine::Run(unsigned long long maxFrames, bool fast, std::function<int()> finish) {
  quit_ = false;
  loop = Loop{this, maxFrames, 0, fast, emscripten_get_now(), std::move(finish)};
  emscripten_set_main_loop([] { Tick(false); }, 0, true);
  return 0;  // not reached: the loop above hands control to the browser
}

}  // namespace platform

// Called by the page when it is hidden (visible = 0) or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void hub_page_visibility(int visible) {
  using platform::loop;
  if (!loop.engine || loop.frames == 0) return;
  SDL_Event e{};
  e.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&e);
  if (visible) return;
  platform::Tick(true);
}

// Called by the page when the browser's back button is pressed: the app's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void hub_page_back() {
  using platform::loop;
  if (!loop.engine || loop.backHeld) return;
  platform::PushBackKey(true);
  loop.backHeld = true;
}
