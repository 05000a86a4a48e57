#include "platform/tween/sequence_node.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace platform {
namespace {

// A moment on the timeline that fires a callback.
class CallbackNode final : public TweenNode {
 public:
  explicit CallbackNode(std::function<void()> callback) { onComplete = std::move(callback); }

 private:
  void Render(float) override {}
};

}  // namespace

void SequenceNode::Add(double start, std::shared_ptr<TweenNode> part) {
  assert(!started() && !nested() && "fill a sequence in the frame it is made, before nesting it");
  assert(part && part.get() != this && "a sequence needs a tween to add");
  assert(!part->nested() && !part->started() &&
         "add only new tweens, made in this frame, to one sequence");
  assert(!part->endless() && "an endless tween cannot be part of a sequence");
  part->AttachTo(*this);
  lastStart_ = start;
  duration = float(std::max<double>(duration, start + part->fullDuration()));
  auto later = [](double s, const Part& p) { return s < p.start; };
  parts_.insert(std::upper_bound(parts_.begin(), parts_.end(), start, later),
                Part{start, std::move(part)});
}

void SequenceNode::Append(std::shared_ptr<TweenNode> part) { Add(duration, std::move(part)); }

void SequenceNode::Join(std::shared_ptr<TweenNode> part) { Add(lastStart_, std::move(part)); }

void SequenceNode::Insert(float seconds, std::shared_ptr<TweenNode> part) {
  assert(seconds >= 0 && "a part cannot start before its sequence");
  Add(seconds, std::move(part));
}

void SequenceNode::AppendInterval(float seconds) {
  assert(seconds >= 0 && "an interval cannot be negative");
  lastStart_ = duration;
  duration += seconds;
}

void SequenceNode::InsertCallback(float seconds, std::function<void()> callback) {
  assert(seconds >= 0 && "a callback cannot come before its sequence");
  Add(seconds, std::make_shared<CallbackNode>(std::move(callback)));
}

void SequenceNode::Render(float u) {
  const double at = double(duration) * Eased(u);
  // Moving forward, earlier parts go first, so where parts share a property the later one wins;
  // moving back (yoyo, overshooting curves) the other way round.
  if (at >= playhead_) {
    for (auto& part : parts_) part.node->Goto(at - part.start);
  } else {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) it->node->Goto(at - it->start);
  }
  playhead_ = at;
}

void SequenceNode::Rewind() {
  // Before every part, so the callbacks at time 0 fire again in the next loop.
  constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) it->node->Goto(kBeforeStart);
  playhead_ = 0;
}

}  // namespace platform
