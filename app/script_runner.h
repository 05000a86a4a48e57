#pragma once
// Runs an automation script, one command a line, driving the app through the same input system
// a person uses. Commands (coordinates are pixels from the bottom-left of the screen):
//   tap NAME                 press and release at the centre of the active object NAME (or path);
//                            fails when NAME is a usable control that the tap would not reach
//   press X Y / release      pointer down at a point / up where it is
//   move X Y                 pointer moves to a point (a drag while it is down)
//   drag X1 Y1 X2 Y2 SECONDS press, move over SECONDS of real frame time, release
//   scroll-to NAME           the scroll list holding NAME moves (at once, as far as it goes) to
//                            bring NAME to the middle of its view, as a player scrolls to find it
//   key back                 the back key (Escape / Android back)
//   type TEXT                types TEXT (the rest of the line) into the focused text field
//   wait SECONDS             game clock (real frame time while the game is paused)
//   frames N                 let N frames run
//   clock TIME               the wall clock stands at TIME (ISO UTC) from now on
//   expect-text NAME TEXT    the label (or text field) NAME shows exactly TEXT (rest of the line)
//   await-text NAME TEXT     frames run until NAME shows exactly TEXT, for at most a minute of
//                            real time (an answer from the network, which --fast cannot hurry)
//   expect-active NAME       an active object NAME exists
//   expect-inactive NAME     no active object NAME exists
//   expect-tappable NAME     NAME is a usable control and a tap at its centre reaches it
//   expect-all-tappable [ROOT]  every control a player can see and use now (under ROOT: name
//                            the panel on a screen whose modal panel covers others) passes
//                            expect-tappable
//   screenshot FILE          PNG of what the screen shows now
//   quit                     end the app (so does the end of the script)
// Blank lines and lines starting with '#' are skipped. A failed command prints its line and what
// was found to stderr, ends the app and makes the exit code 1.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/scene/engine.h"
#include "platform/util/result.h"

namespace app {

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // words after the verb
  std::string rest;               // text after the first argument (expect-text)
};

class ScriptRunner : public platform::EngineSystem {
 public:
  // Parses a script; a syntax error is a failure saying where ("FILE:LINE: ...").
  static platform::Result<std::vector<ScriptCommand>> Parse(const std::string& text,
                                                            const std::string& fileName);

  ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName);
  // Must run before the input system in the frame (add it first).
  void PollInput() override;
  bool failed() const { return failed_; }
  const std::vector<ScriptCommand>& commands() const { return commands_; }
  // The index of the command that runs next (the ones before it have run or are running).
  size_t nextCommand() const { return next_; }
  bool finished() const { return next_ >= commands_.size() && phase_ == Phase::Ready; }

 private:
  enum class Phase { Ready, Frames, Seconds, Release, KeyRelease, Drag, AwaitText };
  platform::Key heldKey_ = platform::Key::Back;  // the key KeyRelease lets go
  // Runs the next command; false when the script must wait for later frames.
  bool Run(const ScriptCommand& c);
  void Fail(const ScriptCommand& c, const std::string& what);
  void Inject(platform::InputEvent e);

  std::vector<ScriptCommand> commands_;
  std::string fileName_;
  size_t next_ = 0;
  Phase phase_ = Phase::Ready;
  int framesLeft_ = 0;
  double secondsLeft_ = 0;  // a float loses whole seconds counting down an hour of frames
  platform::Vec2 pointer_;
  platform::Vec2 dragFrom_, dragTo_;
  float dragSeconds_ = 0, dragElapsed_ = 0;
  const ScriptCommand* awaited_ = nullptr;  // the await-text command running
  std::chrono::steady_clock::time_point awaitUntil_;
  bool failed_ = false;
};

}  // namespace app
