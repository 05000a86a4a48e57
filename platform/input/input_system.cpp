/*
 * Gathers a frame's input into button, key, touch, scroll and text state. PollInput first clears
 * what lasts one frame, then applies SDL's events and after them the injected ones, both through
 * the same Button, Finger and KeyChange steps. Those steps turn presses and releases into down,
 * held and up flags and ignore repeats of a state already reached. Positions are converted to
 * pixels from the bottom-left before they are stored, and pointerChanges_ keeps the primary
 * pointer's moves, presses and releases in order.
 */
#include "platform/input/input_system.h"

#include <SDL.h>

#include <algorithm>

#include "platform/scene/application.h"

namespace platform {
namespace {

// The key of an SDL key event, or Key::Count for keys the app does not read.
Key KeyOf(const SDL_KeyboardEvent& k) {
  // Ctrl and the GUI key (Command on a Mac) both count, on every platform.
  bool command = k.keysym.mod & (KMOD_CTRL | KMOD_GUI);
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PASTE:
      return Key::Paste;
    case SDLK_v:
      return command ? Key::Paste : Key::Count;
    case SDLK_INSERT:
      return (k.keysym.mod & KMOD_SHIFT) ? Key::Paste : Key::Count;
    default:
      return Key::Count;
  }
}

// Size of the window in drawable pixels and in SDL's window coordinates.
void WindowSizes(Uint32 windowId, int& pixelW, int& pixelH, int& pointW, int& pointH) {
  // Ones stand in when no window is found, so the callers scale one to one and never divide by
  // zero.
  pixelW = pixelH = pointW = pointH = 1;
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  // An event may carry no valid window id; the window under the mouse is then used.
  if (!w) w = SDL_GetMouseFocus();
  if (!w) return;
  SDL_GetWindowSize(w, &pointW, &pointH);
  SDL_GetWindowSizeInPixels(w, &pixelW, &pixelH);
}

Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
  int pw, ph, w, h;
  WindowSizes(windowId, pw, ph, w, h);
  // Window coordinates run down from the top and can be coarser than pixels. In a 400 x 300 window
  // with 800 x 600 pixels, (100, 50) becomes x = 100 * 800 / 400 = 200 and y = 600 - 50 * 600 /
  // 300 = 500.
  return {x * float(pw) / std::max(w, 1), ph - y * float(ph) / std::max(h, 1)};
}

Vec2 FromNormalized(Uint32 windowId, float x, float y) {
  int pw, ph, w, h;
  WindowSizes(windowId, pw, ph, w, h);
  // SDL gives fingers as fractions of the window from its top-left: (0.25, 0.25) of 800 x 600
  // pixels becomes (200, 450).
  return {x * pw, ph - y * ph};
}

// Device finger ids are never this, so the made-up pointer has a finger of its own.
constexpr int64_t kScriptFinger = INT64_MIN;

}  // namespace

void InputSystem::PollInput() {
  // Must come first: clearing after the events were applied would wipe this frame's presses, text
  // and scroll.
  BeginFrame();
  // Without SDL's video there is no device to read, and injected events are the sole input.
  if (SDL_WasInit(SDL_INIT_VIDEO)) ReadDevice();
  std::vector<InputEvent> events;
  // The swap leaves injected_ empty, so each event is applied in one frame only.
  events.swap(injected_);
  for (const InputEvent& e : events) Apply(e);
}

void InputSystem::BeginFrame() {
  // `held` is left as it is: it spans frames until the release arrives.
  for (Flags& f : buttons_) f.down = f.up = false;
  for (Flags& f : keys_) f.down = f.up = false;
  scroll_ = {};
  typed_.clear();
  pointerChanges_.clear();
  // Ended touches were seen for one frame; the others stand still until they move.
  for (size_t i = touches_.size(); i-- > 0;) {
    // Walking backwards keeps the indexes still to visit valid after an erase. touches_ and
    // fingerIds_ are parallel lists, so both must lose the same entry.
    if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
      touches_.erase(touches_.begin() + i);
      fingerIds_.erase(fingerIds_.begin() + i);
    }
  }
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void InputSystem::ReadDevice() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) ApplyDevice(e);
}

void InputSystem::ApplyDevice(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Engine::Current().Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      Application::SetPaused(e.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_WINDOWEVENT:
      // A minimised or hidden window is out of the player's sight even where the window manager
      // leaves it the focus.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        Application::SetFocused(false);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Application::SetFocused(true);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      // Device mouse events drive buttons and pointer but no touch; device fingers below drive
      // touches alone. An injected pointer event does both, in Apply.
      Button(b, e.type == SDL_MOUSEBUTTONDOWN,
             FromWindowPoint(e.button.windowID, e.button.x, e.button.y));
      break;
    }
    case SDL_MOUSEMOTION:
      pointer_ = FromWindowPoint(e.motion.windowID, e.motion.x, e.motion.y);
      pointerChanges_.push_back({InputEvent::Type::PointerMove, pointer_});
      break;
    case SDL_MOUSEWHEEL:
      // A trackpad's sideways swipe comes as the wheel's x.
      scroll_ += Vec2{e.wheel.preciseX, e.wheel.preciseY} *
                 (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                  : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                           : InputEvent::Type::PointerMove;
      Finger(e.tfinger.fingerId, type,
             FromNormalized(e.tfinger.windowID, e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k = KeyOf(e.key);
      // Key::Count marks a key that is not read and must not index keys_. KeyChange ignores a
      // press of a key already held, so the Backspace repeat below sets `down` directly.
      if (k != Key::Count && !e.key.repeat) KeyChange(k, e.type == SDL_KEYDOWN);
      // Held-down Backspace repeats, like any text field expects.
      if (k == Key::Backspace && e.key.repeat) keys_[size_t(k)].down = true;
      break;
    }
    case SDL_TEXTINPUT:
      typed_ += e.text.text;
      break;
    default:
      break;
  }
}

void InputSystem::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
    case InputEvent::Type::PointerUp:
      // One injected press or release acts as left button and finger together, so code reading
      // either sees the tap.
      Button(0, e.type == InputEvent::Type::PointerDown, e.position);
      Finger(kScriptFinger, e.type, e.position);
      break;
    case InputEvent::Type::PointerMove:
      pointer_ = e.position;
      pointerChanges_.push_back({e.type, e.position});
      // Without an earlier PointerDown there is no such finger, and the move acts as a plain mouse
      // hover.
      Finger(kScriptFinger, e.type, e.position);
      break;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
      KeyChange(e.key, e.type == InputEvent::Type::KeyDown);
      break;
    case InputEvent::Type::Text:
      typed_ += e.text;
      break;
    case InputEvent::Type::Wheel:
      scroll_ += e.wheel;
      break;
  }
}

void InputSystem::Button(int b, bool pressed, Vec2 at) {
  // The move is recorded before the press, so a reader of pointerChanges_ sees the pointer arrive
  // first: a press at (50, 40) after (10, 10) gives a move to (50, 40), then the down.
  if (pointer_ != at && b == 0) pointerChanges_.push_back({InputEvent::Type::PointerMove, at});
  pointer_ = at;
  // A press and release within one poll leave `down` and `up` both set and `held` false, so a
  // quick tap is not lost.
  Flags& f = buttons_[b];
  if (pressed && !f.held) {
    f.down = f.held = true;
  } else if (!pressed && f.held) {
    f.up = true;
    f.held = false;
  } else {
    // A second press or a stray release changes no flag and is not recorded, though the pointer
    // has moved.
    return;
  }
  if (b == 0)
    pointerChanges_.push_back(
        {pressed ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, at});
}

void InputSystem::Finger(int64_t id, InputEvent::Type type, Vec2 at) {
  auto it = std::find(fingerIds_.begin(), fingerIds_.end(), id);
  if (type == InputEvent::Type::PointerDown) {
    if (it != fingerIds_.end()) return;
    // Touches get the lowest number not in use, not the device's id: with 0 and 2 taken, the new
    // one is 1. An ended touch keeps its number until the next BeginFrame removes it.
    int free = 0;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [&](const Touch& t) { return t.fingerId == free; }))
      ++free;
    touches_.push_back({free, at, {}, TouchPhase::Began});
    fingerIds_.push_back(id);
    return;
  }
  if (it == fingerIds_.end()) return;
  Touch& t = touches_[size_t(it - fingerIds_.begin())];
  // Several moves in a frame add up: x going 10, 12, 15 gives a delta of 5.
  t.deltaPosition += at - t.position;
  t.position = at;
  // A touch that begins and moves in the same frame stays Began, so its start is still seen; a
  // lift overrides either phase.
  if (type == InputEvent::Type::PointerUp)
    t.phase = TouchPhase::Ended;
  else if (t.phase != TouchPhase::Began)
    t.phase = TouchPhase::Moved;
}

void InputSystem::KeyChange(Key k, bool pressed) {
  // Same rule as for buttons: flags change just when the held state does.
  Flags& f = keys_[size_t(k)];
  if (pressed && !f.held) {
    f.down = f.held = true;
  } else if (!pressed && f.held) {
    f.up = true;
    f.held = false;
  }
}

}  // namespace platform
