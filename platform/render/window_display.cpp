#include "platform/render/window_display.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <vector>

#include "platform/render/window_place.h"
#include "platform/util/files.h"
#include "platform/util/log.h"

namespace platform {
namespace {

// Without a GPU device the accelerated renderer is Mesa's CPU rasteriser: loading it (and LLVM)
// took longer than the rest of a windowed start, doubled its memory, and it draws this app's
// frames slower than SDL's software renderer. SDL_RENDER_DRIVER set by the user still decides.
bool NoGpuDevice() {
#ifdef __linux__
  if (std::getenv("SDL_RENDER_DRIVER")) return false;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("render") || name.starts_with("card")) return false;
  }
  return !std::filesystem::exists("/dev/nvidia0", error);
#else
  return false;
#endif
}

// The player's last window place.
std::filesystem::path PlaceFile() { return files::DataDir() / "window.txt"; }

}  // namespace

WindowDisplay::WindowDisplay(const DisplayOptions& options) {
  // Desktop mice also act as a touch, so games that read touches play the same on a desktop.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  const bool software = options.software || NoGpuDevice();
  if (software && !options.software) log::Info("No GPU device: drawing with the software renderer");
  // A software window draws straight into the window's own memory, not through a GL texture.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Warning(std::string("No video: ") + SDL_GetError());
    return;
  }
  videoStarted_ = true;
  fitScreen_ = options.fitScreen;
  int x = 0, y = 0, width = 0, height = 0;
  Place(options, x, y, width, height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__EMSCRIPTEN__)
  // The page's canvas fills the browser's window at its device pixels; asking for WebGL now
  // keeps SDL from remaking the window (and losing the canvas's size) when the renderer starts.
  flags |= SDL_WINDOW_OPENGL;
#endif
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
  if (!window_) {
    log::Warning(std::string("Could not open a window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  if (fitScreen_)
    log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " at " +
              std::to_string(x) + "," + std::to_string(y));
  if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    log::Warning(std::string("Could not make a renderer: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    log::Info(std::string("Drawing with the ") + info.name + " renderer");
}

void WindowDisplay::Place(const DisplayOptions& options, int& x, int& y, int& width,
                          int& height) const {
  x = y = int(SDL_WINDOWPOS_CENTERED);
  width = options.size.width, height = options.size.height;
#if defined(__EMSCRIPTEN__)
  return;  // the page's canvas follows the browser's window: there is no place to choose
#endif
  if (!options.fitScreen) return;
  std::vector<WindowPlace> usable;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) usable.push_back({r.x, r.y, r.w, r.h});
  }
  auto text = files::ReadBytes(PlaceFile(), 256);
  auto remembered = text ? ParseWindowPlace(std::string(text->begin(), text->end())) : std::nullopt;
  WindowPlace p = ChooseWindowPlace(usable, remembered);
  x = p.x, y = p.y, width = p.width, height = p.height;
}

void WindowDisplay::RememberPlace() const {
  // A minimised or full-screen window says nothing of where the player wants it.
#if defined(__EMSCRIPTEN__)
  return;
#endif
  if (!fitScreen_ || !window_ ||
      (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)))
    return;
  WindowPlace p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  const std::string text = WindowPlaceText(p);
  files::WriteBytes(PlaceFile(),
                    std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

WindowDisplay::~WindowDisplay() {
  RememberPlace();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize WindowDisplay::size() const {
  PixelSize s;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &s.width, &s.height);
  return s;
}

void WindowDisplay::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

void ShowStartFailure(const std::string& message) {
#if !defined(__EMSCRIPTEN__)
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Game Hub", message.c_str(), nullptr);
#endif
}

}  // namespace platform
