#pragma once
// A timeline of tweens: each part starts at its own time and parts may overlap. The sequence's
// curve bends its own time, so one easing can shape a whole group of tweens.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

namespace platform {

class SequenceNode final : public TweenNode {
 public:
  SequenceNode() { ease = Ease::Linear; }

  // Puts `part` at the end of the timeline.
  void Append(std::shared_ptr<TweenNode> part);
  // Puts `part` at the start time of the last thing added.
  void Join(std::shared_ptr<TweenNode> part);
  // Puts `part` at `seconds` from the start.
  void Insert(float seconds, std::shared_ptr<TweenNode> part);
  // Adds empty time at the end.
  void AppendInterval(float seconds);
  // Calls `callback` when the playhead reaches `seconds`.
  void InsertCallback(float seconds, std::function<void()> callback);
  void AppendCallback(std::function<void()> callback) { InsertCallback(duration, callback); }

 private:
  struct Part {
    double start;
    std::shared_ptr<TweenNode> node;
  };

  void Add(double start, std::shared_ptr<TweenNode> part);
  void Render(float u) override;
  void Rewind() override;

  std::vector<Part> parts_;  // by start time; equal starts in the order they were added
  double lastStart_ = 0;
  double playhead_ = 0;  // seconds into the current loop
};

}  // namespace platform
