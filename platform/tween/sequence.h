#pragma once
// Sequence: a handle to a timeline of tweens, made by TweenRunner::NewSequence. Parts are new
// tweens (made in the same frame); the sequence then owns and drives them. Parts may overlap.
//
//   auto seq = tweens.NewSequence(icon);
//   seq.Insert(0, tweens.ScaleTo(icon, 2.1f, 0.6f))
//       .Insert(0.15f, tweens.MoveTo(icon, target, 0.55f).SetEase(Ease::InCubic))
//       .Insert(0.7f, tweens.ScaleTo(icon, 0.0f, 0.1f));
//   seq.SetEase(Ease::InCubic);  // bends the sequence's own time
#include <functional>
#include <memory>

#include "platform/tween/sequence_node.h"
#include "platform/tween/tween.h"

namespace platform {

class Sequence : public Tween {
 public:
  Sequence() = default;  // none
  explicit Sequence(std::weak_ptr<SequenceNode> node) : Tween(std::move(node)) {}

  // Adds `tween` at the end of the timeline.
  Sequence& Append(const Tween& tween);
  // Adds `tween` at the start time of the last thing added, so the two play together.
  Sequence& Join(const Tween& tween);
  // Adds `tween` at `seconds` from the start of the sequence.
  Sequence& Insert(float seconds, const Tween& tween);
  // Adds `seconds` of empty time at the end.
  Sequence& AppendInterval(float seconds);
  // Calls `callback` when the playhead reaches the end of what was added so far / `seconds`.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  std::shared_ptr<SequenceNode> sequence() const {
    return std::static_pointer_cast<SequenceNode>(node());
  }
};

}  // namespace platform
