#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {
// Frame lengths summed in floats fall a hair short of an end; this much short counts as there.
constexpr double kEndTolerance = 1e-5;
}  // namespace

double TweenNode::fullDuration() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return delay + (duration > 0 ? double(loops) * duration : 0.0);
}

bool TweenNode::active() const {
  if (!nested_) return !finished();
  auto sequence = sequence_.lock();
  return sequence && sequence->active();
}

void TweenNode::AttachTo(TweenNode& sequence) {
  nested_ = true;
  sequence_ = sequence.weak_from_this();
}

float TweenNode::Eased(float u) const {
  if (u <= 0) return 0;
  if (u >= 1) return 1;
  return Easing::Evaluate(ease, u);
}

double TweenNode::ProgressAt(double t) const {
  if (t < 0) return 0;
  if (duration <= 0) return 1;  // an instant tween is over as soon as it starts
  if (!endless() && t >= double(loops) * duration - kEndTolerance) return loops;
  return t / duration;
}

int64_t TweenNode::LoopOf(double progress) const {
  const auto loop = int64_t(std::floor(progress));
  return endless() ? loop : std::min<int64_t>(loop, playCount() - 1);
}

void TweenNode::RenderLoop(int64_t loop, double u) {
  const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
  Render(float(backward ? 1 - u : u));
}

void TweenNode::MoveProgress(double from, double to) {
  const int64_t last = LoopOf(to);
  // Finish every loop the playhead passes, so a sequence fires the callbacks at their ends.
  for (int64_t loop = LoopOf(from); loop < last; ++loop) {
    RenderLoop(loop, 1);
    if (loopType == LoopType::Restart) Rewind();
  }
  RenderLoop(last, to - double(last));
}

void TweenNode::Goto(double position) {
  if (!target.alive()) return;  // the target is gone: leave it alone
  const double t = position - delay;
  if (t < 0 && !begun_) return;  // not started yet
  const double progress = ProgressAt(t);
  if (begun_ && progress == progress_) return;  // a part the playhead is not on
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  MoveProgress(progress_, progress);
  progress_ = progress;
  // State first: a callback may complete or kill this tween again.
  const bool done = !endless() && progress >= playCount();
  const bool justCompleted = done && !completed_;
  completed_ = done;
  if (onUpdate) onUpdate();
  if (justCompleted && onComplete) onComplete();
}

float TweenNode::Advance(float dt) {
  advanced_ = true;
  elapsed_ += dt;
  Goto(elapsed_);
  return completed_ ? float(std::max(0.0, elapsed_ - fullDuration())) : 0.0f;
}

void TweenNode::Complete() {
  if (!endless()) {
    Goto(fullDuration());
    return;
  }
  if (!target.alive()) return;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  Render(1);
  if (onComplete) onComplete();
}

void TweenNode::Kill(bool complete) {
  if (finished()) return;
  if (complete) Complete();
  killed_ = true;
}

}  // namespace platform
