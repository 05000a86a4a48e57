/*
 * Turns live input into script commands, written to a file as they happen. PollInput counts frames
 * and translates what the input system gathered for the current one, so it has to run after that
 * system; Write puts the waiting time between commands.
 */
#include "app/script_recorder.h"

#include "platform/input/input_system.h"

namespace app {
using namespace platform;

namespace {

std::string Point(Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& file, const std::string& replayOptions)
    : out_(file, std::ios::trunc) {
  out_ << "# Recorded by hub --record. Replay with:\n# hub " << replayOptions << " --script "
       << file << "\n"
       << std::flush;
}

// With the last command at frame 10 and the next at 15, it writes "frames 4" first; a second
// command in the same frame gets no wait.
void ScriptRecorder::Write(const std::string& command) {
  // Every command of a replay takes one frame; the frames between events are waited out.
  if (frame_ > lastWritten_ + 1) out_ << "frames " << frame_ - lastWritten_ - 1 << "\n";
  out_ << command << "\n" << std::flush;
  lastWritten_ = frame_;
}

void ScriptRecorder::PollInput() {
  ++frame_;
  auto& input = Engine::Current().Get<InputSystem>();
  for (const auto& change : input.pointerChanges()) {
    switch (change.type) {
      case InputEvent::Type::PointerDown:
        pressed_ = true;
        Write("press " + Point(change.position));
        break;
      case InputEvent::Type::PointerUp:
        if (!pressed_) break;
        pressed_ = false;
        // The release command carries no position, so a move brings the pointer there first.
        Write("move " + Point(change.position));
        Write("release");
        break;
      default:  // hovering does nothing a replay needs
        if (pressed_) Write("move " + Point(change.position));
        break;
    }
  }
  if (input.keyDown(Key::Back)) Write("key back");
  if (!input.typed().empty()) Write("type " + input.typed());
}

}  // namespace app
