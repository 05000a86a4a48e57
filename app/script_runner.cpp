/*
 * Turns the text of an automation script into commands and plays them through the engine's input
 * system. Parse checks each line's verb and arguments up front, so Run can use them without
 * testing again. PollInput drives the run: it first finishes whatever the current phase waits for,
 * then runs commands until one needs later frames, and quits the app at the end of the script. A
 * failed command prints its place, sets a flag that stops further polling, and quits too.
 */
#include "script_runner.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/files/screen_capture.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/scene/application.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/util/clock.h"
#include "platform/util/date_time.h"
#include "platform/util/format.h"

namespace app {
using namespace platform;

namespace {

// A finite decimal number ("inf" and "nan" are not).
bool IsNumber(const std::string& s, float& out) {
  // The finite test matters for the limits in Parse: NaN is neither below 0 nor above a maximum,
  // so it would pass both comparisons.
  return ParseFloat(s, out) && std::isfinite(out);
}

// The keys a script presses by name.
std::optional<Key> KeyNamed(const std::string& name) {
  if (name == "back") return Key::Back;
  if (name == "tab") return Key::Tab;
  if (name == "enter") return Key::Enter;
  if (name == "space") return Key::Space;
  return std::nullopt;
}

// The longest a script may wait in one command: longer is a typing error that would hang a run.
constexpr float kMaxWaitSeconds = 3600;
// A float holds this value exactly, and it keeps the later conversion to int within range.
constexpr float kMaxFrames = 1'000'000;

// Expected argument counts and how many of them are numbers (all, or none).
struct Shape {
  // Arguments are counted in words, so a name such as "Play Button" counts as two. `numeric` also
  // demands values of zero or more; wheel is marked false because it takes negative numbers, and
  // Parse checks it separately.
  const char* verb;
  int minArgs, maxArgs;
  bool numeric;
};
// A new command needs a row here and a branch in Run: without the row Parse rejects it, and
// without the branch it falls through to quit.
constexpr Shape kShapes[] = {{"tap", 1, 99, false},
                             {"press", 2, 2, true},
                             {"release", 0, 0, false},
                             {"move", 2, 2, true},
                             {"type", 1, 999, false},
                             {"drag", 5, 5, true},
                             {"scroll-to", 1, 99, false},
                             {"key", 1, 1, false},
                             {"focus", 1, 1, false},
                             {"wheel", 1, 2, false},
                             {"wait", 1, 1, true},
                             {"frames", 1, 1, true},
                             {"clock", 1, 1, false},
                             {"expect-text", 1, 999, false},
                             {"await-text", 1, 999, false},
                             {"expect-active", 1, 99, false},
                             {"expect-inactive", 1, 99, false},
                             {"expect-tappable", 1, 99, false},
                             {"expect-all-tappable", 0, 99, false},
                             {"screenshot", 1, 1, false},
                             {"quit", 0, 0, false}};

// Measured on the steady clock, so neither the game's time scale nor the clock command changes it.
constexpr auto kMaxAwait = std::chrono::minutes(1);

// The text a label or text field named `name` shows; a failure when there is none.
Result<std::string> ShownText(const std::string& name) {
  GameObject* o = FindObject(name);
  if (!o) return platform::Fail("no active object named " + name);
  // The order decides which text counts: a field's own content first, then a label on the object
  // itself, then one below it, as on a button named by its parent object.
  if (auto* f = o->GetComponent<InputField>()) return f->text();
  if (auto* t = o->GetComponent<Text>()) return t->text();
  if (auto* t = o->GetComponentInChildren<Text>()) return t->text();
  return platform::Fail(name + " shows no text");
}

// Removing "\r" lets scripts with Windows line ends parse. For "  tap Play\r", a is 2 and b is 9,
// so eight characters remain. A blank line returns before b, which is then npos too, is used.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Where a script taps an object: the centre of its rectangle, or of its position on the screen.
std::optional<Vec2> ScreenCentre(GameObject& o) {
  // A UI object's transformed point is taken as screen pixels directly; other objects need the
  // main camera, and without one there is no answer.
  if (RectTransform* rt = o.rectTransform()) return rt->TransformPoint(rt->rect().center()).xy();
  if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(o.transform().position()).xy();
  return std::nullopt;
}

// Serves only the wording of a failed expect-active, to tell an inactive object from a missing
// one.
bool ExistsInactive(const std::string& name) {
  bool found = false;
  ForEachObject(
      [&](GameObject& o) { found = found || (o.name() == name && !o.activeInHierarchy()); });
  return found;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Walks up the parents starting at `o` itself, so the root counts as within itself. It compares
// objects, not names, so another object with the same name does not match.
bool IsWithin(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// A failure when a tap on a usable control would go elsewhere; success for other objects, whose
// taps (a game's play field, say) have no single receiver to check.
Result<> CheckControlTappable(GameObject& o) {
  // A disabled control also counts as success here, so a script may tap one; expect-tappable is
  // stricter and fails on it.
  auto* control = o.GetComponent<Selectable>();
  if (!control || !control->isActiveAndEnabled() || !control->IsInteractable()) return {};
  return Engine::Current().Get<EventSystem>().CheckTappable(*control);
}

}  // namespace

// Stops at the first bad line and returns its error instead of the commands read so far.
Result<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text,
                                                       const std::string& fileName) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank lines and comments are skipped, so messages give the line number in the
    // file.
    ++number;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::istringstream words(line);
    words >> c.verb;
    for (std::string w; words >> w;) c.args.push_back(w);
    if (!c.args.empty()) {
      // The search starts after the verb, or "type e" would find its "e" inside "type". For
      // "expect-text Coins 1  200" `at` is 17 and rest is "1  200", with the inner spaces that the
      // split into args loses. The line is trimmed, so if anything follows `at`, a non-blank
      // character does.
      size_t at = line.find(c.args[0], c.verb.size()) + c.args[0].size();
      c.rest = at < line.size() ? line.substr(line.find_first_not_of(" \t", at)) : "";
    }
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (c.verb == s.verb) shape = &s;
    auto fail = [&](const std::string& what) {
      return platform::Fail(fileName + ":" + std::to_string(number) + ": " + what);
    };
    if (!shape) return fail("unknown command " + c.verb);
    if (int(c.args.size()) < shape->minArgs || int(c.args.size()) > shape->maxArgs)
      return fail(c.verb + ": wrong number of arguments");
    float f;
    // From here on `number` reads an argument and hides the line counter; `fail` was defined
    // earlier and still prints the counter.
    auto number = [&](size_t i) {
      float value = 0;
      IsNumber(c.args[i], value);
      return value;
    };
    // Negative values get the same message as words: "press 10 -5" fails on "-5".
    if (shape->numeric)
      for (const std::string& a : c.args)
        if (!IsNumber(a, f) || f < 0) return fail(c.verb + ": " + a + " is not a number");
    if (c.verb == "wait" && number(0) > kMaxWaitSeconds)
      return fail("wait: " + c.args[0] + " is more than " + std::to_string(int(kMaxWaitSeconds)) +
                  " seconds");
    if (c.verb == "frames" && number(0) > kMaxFrames)
      return fail("frames: " + c.args[0] + " is more than " + std::to_string(int(kMaxFrames)) +
                  " frames");
    // Run dereferences the result of KeyNamed, so an unknown key has to stop here. The clock check
    // below does the same for ParseIso.
    if (c.verb == "key" && !KeyNamed(c.args[0]))
      return fail("key: back, tab, enter or space, not " + c.args[0]);
    if (c.verb == "wheel")
      for (const std::string& a : c.args)
        if (!IsNumber(a, f)) return fail("wheel: " + a + " is not a number");
    if (c.verb == "focus" && c.args[0] != "lost" && c.args[0] != "back")
      return fail("focus: 'lost' or 'back', not " + c.args[0]);
    if (c.verb == "clock" && !DateTime::ParseIso(c.args[0]))
      return fail("clock: " + c.args[0] + " is not an ISO UTC time such as 2026-03-05T12:04:30Z");
    out.push_back(std::move(c));
  }
  return out;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

void ScriptRunner::Inject(InputEvent e) {
  Engine::Current().Get<InputSystem>().Inject(std::move(e));
}

// Setting failed_ makes later PollInput calls return at once, so no command runs after a failure.
// Inside the class this name hides platform::Fail, which is why Parse spells out the namespace.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  std::cerr << fileName_ << ":" << c.line << ": " << c.verb << ": " << what << std::endl;
  failed_ = true;
  Engine::Current().Quit();
}

// In the switch, `return` means the current command still waits and `break` means it is done and
// the next may run in this same frame.
void ScriptRunner::PollInput() {
  if (failed_) return;
  switch (phase_) {
    case Phase::Ready:
      break;
    case Phase::Frames:
      // With "frames 3" the next three polls bring the count to 2, 1 and 0, and the third goes on
      // to the next command.
      if (--framesLeft_ > 0) return;
      break;
    case Phase::Seconds:
      // At time scale 0 the scaled delta would never count the wait down, so real frame time is
      // used then.
      secondsLeft_ -= Time::timeScale() > 0 ? Time::deltaTime() : Time::unscaledDeltaTime();
      // The small margin absorbs rounding in the summed frame times, which could otherwise cost
      // one more frame.
      if (secondsLeft_ > 1e-6) return;
      break;
    case Phase::Release:
      // The release comes one poll after the press, so the two fall in different frames; one more
      // frame passes before the next command.
      Inject(InputEvent::PointerUp(pointer_));
      phase_ = Phase::Frames, framesLeft_ = 1;
      return;
    case Phase::KeyRelease:
      Inject(InputEvent::KeyUp(heldKey_));
      phase_ = Phase::Frames, framesLeft_ = 1;
      return;
    case Phase::AwaitText: {
      if (ShownText(awaited_->args[0]) != awaited_->rest) {
        if (std::chrono::steady_clock::now() < awaitUntil_) {
          // Unpaced (--fast) frames would only spin while the answer is on its way.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return;
        }
        // Read again for the message; if there is no text to read, the reason is shown in its
        // place.
        auto text = ShownText(awaited_->args[0]);
        std::string shown = text ? *text : text.error();
        return Fail(*awaited_, awaited_->args[0] + ": still " + Quoted(shown) +
                                   " after a minute, not " + Quoted(awaited_->rest));
      }
      break;
    }
    case Phase::Drag: {
      // Unscaled time keeps a drag moving while the game is paused. With 2 seconds and frames of
      // 0.5, t goes 0.25, 0.5, 0.75, 1. The cap at 1 ends the drag at its target, and a duration
      // of 0 jumps there in one move without a division by zero.
      dragElapsed_ += Time::unscaledDeltaTime();
      float t = dragSeconds_ > 0 ? std::min(dragElapsed_ / dragSeconds_, 1.0f) : 1.0f;
      pointer_ = Vec2::Lerp(dragFrom_, dragTo_, t);
      Inject(InputEvent::PointerMove(pointer_));
      if (t >= 1) {
        Inject(InputEvent::PointerUp(pointer_));
        phase_ = Phase::Frames, framesLeft_ = 1;
      }
      return;
    }
  }
  phase_ = Phase::Ready;
  while (next_ < commands_.size()) {
    // next_ moves on before the command runs, as nextCommand() promises. Commands that return true
    // follow each other within one frame, so several checks see the same state.
    if (!Run(commands_[next_++]) || failed_) return;
  }
  Engine::Current().Quit();
}

bool ScriptRunner::Run(const ScriptCommand& c) {
  auto number = [&](size_t i) {
    float f = 0;
    IsNumber(c.args[i], f);
    return f;
  };
  // A count of 0 returns true, so "frames 0" lets the script go on in the same frame. Fractions
  // are cut off by the caller: "frames 2.7" waits two.
  auto waitFrames = [&](int n) {
    phase_ = n > 0 ? Phase::Frames : Phase::Ready;
    framesLeft_ = n;
    return n <= 0;
  };
  const std::string& v = c.verb;
  if (v == "tap") {
    // Puts a name of several words back together: "tap Play Button" has args[0] "Play" and rest
    // "Button". The other commands that take only a name do the same.
    std::string name = c.args[0] + (c.rest.empty() ? "" : " " + c.rest);
    GameObject* o = FindObject(name);
    if (!o) return Fail(c, "no active object named " + name), false;
    auto at = ScreenCentre(*o);
    if (!at) return Fail(c, name + " is not on the screen (no camera)"), false;
    // Checked before anything is injected, so a tap that would miss its control sends no input.
    if (auto tappable = CheckControlTappable(*o); !tappable)
      return Fail(c, tappable.error()), false;
    pointer_ = *at;
    Inject(InputEvent::PointerMove(pointer_));
    Inject(InputEvent::PointerDown(pointer_));
    phase_ = Phase::Release;
    return false;
  }
  if (v == "press") {
    // pointer_ outlives the command: a later release lifts the pointer wherever the last press or
    // move left it.
    pointer_ = {number(0), number(1)};
    Inject(InputEvent::PointerMove(pointer_));
    Inject(InputEvent::PointerDown(pointer_));
    return waitFrames(1);
  }
  if (v == "move") {
    pointer_ = {number(0), number(1)};
    Inject(InputEvent::PointerMove(pointer_));
    return waitFrames(1);
  }
  if (v == "type") {
    Inject(InputEvent::Typed(c.args[0] + (c.rest.empty() ? "" : " " + c.rest)));
    return waitFrames(1);
  }
  if (v == "release") {
    Inject(InputEvent::PointerUp(pointer_));
    return waitFrames(1);
  }
  if (v == "drag") {
    dragFrom_ = pointer_ = {number(0), number(1)};
    dragTo_ = {number(2), number(3)};
    dragSeconds_ = number(4);
    dragElapsed_ = 0;
    Inject(InputEvent::PointerMove(pointer_));
    Inject(InputEvent::PointerDown(pointer_));
    phase_ = Phase::Drag;
    return false;
  }
  if (v == "scroll-to") {
    std::string name = c.args[0] + (c.rest.empty() ? "" : " " + c.rest);
    GameObject* o = FindObject(name);
    if (!o) return Fail(c, "no active object named " + name), false;
    auto* list = o->GetComponentInParent<ScrollRect>();
    if (!list || !o->rectTransform()) return Fail(c, name + " is in no scroll list"), false;
    list->ScrollIntoView(*o->rectTransform());
    return waitFrames(1);
  }
  if (v == "key") {
    // Kept for the KeyRelease phase, which lets go of this key at the next poll.
    heldKey_ = *KeyNamed(c.args[0]);
    Inject(InputEvent::KeyDown(heldKey_));
    phase_ = Phase::KeyRelease;
    return false;
  }
  if (v == "wheel") {
    float up = 0, sideways = 0;
    IsNumber(c.args[0], up);
    if (c.args.size() > 1) IsNumber(c.args[1], sideways);
    // The script gives the vertical amount first, but the vector has it second: "wheel 3 -1"
    // becomes (-1, 3), and "wheel 3" becomes (0, 3).
    Inject(InputEvent::Wheel(Vec2{sideways, up}));
    return waitFrames(1);
  }
  if (v == "focus") {
    // As the window manager would say it: the frames after stand still until focus comes back.
    Application::SetFocused(c.args[0] == "back");
    return true;
  }
  if (v == "wait") {
    // With the frames standing still the countdown would not end, so the command fails at once
    // instead of hanging the run.
    if (!Application::InFront())
      return Fail(c, "no time passes while the app is out of focus: wait with frames"), false;
    phase_ = Phase::Seconds;
    // Unlike "frames 0", "wait 0" still gives up the rest of this frame and ends at the next poll.
    secondsLeft_ = number(0);
    return false;
  }
  if (v == "frames") return waitFrames(int(number(0)));
  if (v == "clock") {
    Clock::Set(*DateTime::ParseIso(c.args[0]));
    return true;
  }
  if (v == "await-text") {
    phase_ = Phase::AwaitText;
    // Points into commands_, so that vector must not change while the wait lasts.
    awaited_ = &c;
    awaitUntil_ = std::chrono::steady_clock::now() + kMaxAwait;
    return false;
  }
  if (v == "expect-text") {
    Result<std::string> shown = ShownText(c.args[0]);
    if (!shown) return Fail(c, shown.error()), false;
    // The label's name is a single word here, because everything after it is the expected text.
    // With no text given, the label must be empty.
    if (*shown != c.rest)
      return Fail(c, c.args[0] + ": expected " + Quoted(c.rest) + ", found " + Quoted(*shown)),
             false;
    return true;
  }
  if (v == "expect-active" || v == "expect-inactive") {
    std::string name = c.args[0] + (c.rest.empty() ? "" : " " + c.rest);
    // expect-inactive therefore also passes when no object of that name exists at all.
    bool active = FindObject(name) != nullptr;
    if (v == "expect-active" && !active)
      return Fail(c, name + (ExistsInactive(name) ? " is inactive" : ": no such object")), false;
    if (v == "expect-inactive" && active) return Fail(c, name + " is active"), false;
    return true;
  }
  if (v == "expect-tappable") {
    std::string name = c.args[0] + (c.rest.empty() ? "" : " " + c.rest);
    GameObject* o = FindObject(name);
    if (!o) return Fail(c, "no active object named " + name), false;
    auto* control = o->GetComponent<Selectable>();
    if (!control) return Fail(c, name + " is not a control"), false;
    if (!control->isActiveAndEnabled() || !control->IsInteractable())
      return Fail(c, name + " is not interactable"), false;
    if (auto tappable = Engine::Current().Get<EventSystem>().CheckTappable(*control); !tappable)
      return Fail(c, tappable.error()), false;
    return true;
  }
  if (v == "expect-all-tappable") {
    auto& events = Engine::Current().Get<EventSystem>();
    GameObject* root = nullptr;
    if (!c.args.empty()) {
      std::string name = c.args[0] + (c.rest.empty() ? "" : " " + c.rest);
      if (!(root = FindObject(name))) return Fail(c, "no active object named " + name), false;
    }
    std::string problems;
    // Collects the problems of all the controls checked, joined by "; ", so that one run reports
    // them together. Without a root, no visible control is left out.
    for (Selectable* control : events.VisibleControls())
      if (!root || IsWithin(control->gameObject(), *root))
        if (auto tappable = events.CheckTappable(*control); !tappable)
          problems += (problems.empty() ? "" : "; ") + tappable.error();
    if (!problems.empty()) return Fail(c, problems), false;
    return true;
  }
  if (v == "screenshot") {
    if (!ScreenCapture::CaptureToFile(c.args[0]))
      return Fail(c, "could not write " + c.args[0]), false;
    return true;
  }
  // Only quit gets this far, as Parse lets no unknown verb through.
  Engine::Current().Quit();  // quit
  return false;
}

}  // namespace app
