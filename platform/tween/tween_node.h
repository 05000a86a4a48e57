#pragma once
// The state of one tween: a tweener, a sequence, or a callback inside a sequence. The runner owns
// the tweens that run on their own; a sequence owns its parts. Games hold Tween handles.
//
// A tween has a playhead: seconds from its start, delay included. Goto(position) shows the target
// at any position, so a sequence places its parts on its own timeline, and time is never lost:
// a long frame carries a sequence through several parts and into the middle of the next one.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/easing.h"
#include "platform/tween/tween_target.h"

namespace platform {

enum class LoopType { Restart, Yoyo };  // Yoyo plays every second loop backwards

class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  virtual ~TweenNode() = default;

  // Settings, written through the Tween handle.
  float duration = 0;  // seconds of one loop
  float delay = 0;     // seconds before the first loop
  Ease ease = Ease::OutQuad;
  int loops = 1;  // number of plays, -1 endless
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;  // real time instead of game time
  bool relative = false;  // the given end is an offset from the start value
  bool from = false;      // plays from the given end to the start value
  bool paused = false;
  TweenTarget target;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  unsigned long long bornFrame = 0;  // engine frame it was made in

  // Seconds from the start to the end of the last loop (infinite when endless).
  double fullDuration() const;
  bool endless() const { return loops < 0 && duration > 0; }

  // Moves the playhead to `position` (seconds, delay included), shows the target there and fires
  // the update and completion callbacks. Does nothing once the target is gone.
  void Goto(double position);
  // Runs a tween on its own for `dt` seconds; returns the seconds left over past its end.
  float Advance(float dt);
  // Jumps to the end (an endless tween to the end of a forward loop) and fires completion.
  void Complete();
  // Ends a tween on its own, completing it first when asked.
  void Kill(bool complete);
  // Makes it a part of `sequence`, which then drives it.
  void AttachTo(TweenNode& sequence);

  bool started() const { return advanced_; }  // stepped by the runner at least once
  bool finished() const { return killed_ || completed_; }
  bool nested() const { return nested_; }
  // Still to run: not finished, and for a part, its sequence still runs.
  bool active() const;

 protected:
  // Once, when the playhead first reaches the start: reads the start values.
  virtual void Begin() {}
  // Shows the state at `u` (0..1) of a loop, already mirrored for a backward yoyo loop.
  virtual void Render(float u) = 0;
  // Returns to the start of a loop before a restart loop plays again.
  virtual void Rewind() {}
  // The curve at `u`, with the ends pinned so that a tween ends exactly on its end value.
  float Eased(float u) const;

 private:
  int playCount() const { return duration > 0 ? loops : 1; }
  double ProgressAt(double t) const;
  int64_t LoopOf(double progress) const;
  void MoveProgress(double from, double to);
  void RenderLoop(int64_t loop, double u);

  double elapsed_ = 0;   // clock of a tween on its own
  double progress_ = 0;  // playhead in loops: 2.5 is the middle of the third loop
  bool begun_ = false;
  bool advanced_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  std::weak_ptr<TweenNode> sequence_;
};

}  // namespace platform
