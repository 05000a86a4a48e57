#pragma once
// Tween: a handle to a tween made by the TweenRunner. Like a Ref it stays safe after the tween
// has ended: settings and controls then do nothing, and the handle reads as inactive.
//
//   auto& tweens = Engine::Current().Get<TweenRunner>();
//   tweens.AnchorTo(panel, Axis::Y, -1500, 0.25f)
//       .SetEase(Ease::InOutQuad)
//       .OnComplete([go = Ref<GameObject>(panel.gameObject())] { if (go) go->SetActive(false); });
#include <functional>
#include <memory>

#include "platform/tween/easing.h"
#include "platform/tween/tween_node.h"
#include "platform/tween/tween_target.h"

namespace platform {

class Tween {
 public:
  Tween() = default;  // none
  explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

  // Settings. Give them in the frame the tween is made: delay, relative and From are read when
  // it starts, the others at every step.

  // Seconds to wait before it starts (default 0).
  Tween& SetDelay(float seconds);
  // Curve of each loop (default OutQuad; Linear for a sequence).
  Tween& SetEase(Ease ease);
  // Number of plays, -1 for endless (default 1); Yoyo plays every second one backwards. An
  // endless tween cannot be put in a sequence.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs on real time, so it plays on while the game is paused (default: game time). For tweens
  // on their own; the parts of a sequence follow their sequence's clock.
  Tween& SetUnscaled(bool unscaled = true);
  // The given end is an offset from the value at the start (default: the end itself).
  Tween& SetRelative(bool relative = true);
  // Plays from the given end back to the value the target has when the tween starts.
  Tween& From();
  // Ties a sequence to an object: it ends when the object is destroyed and TweenRunner::Kill
  // finds it. (Tweens of a transform, colour... already have their target.)
  Tween& SetTarget(TweenTarget target);
  // Called when it reaches its end; not when it is killed without completing, nor once its target
  // is gone. A part of a looping sequence completes once per loop.
  Tween& OnComplete(std::function<void()> callback);
  // Called after every step that moved it.
  Tween& OnUpdate(std::function<void()> callback);

  // Controls, for tweens on their own (control a sequence, not its parts).

  void Pause();
  void Play();
  // Ends it; with `complete` it first jumps to its end and fires the completion callbacks
  // (its own and those of the parts it passes).
  void Kill(bool complete = false);

  // Still to run, playing or paused (a part of a sequence: while its sequence is).
  bool active() const;
  bool paused() const;
  explicit operator bool() const { return active(); }

 protected:
  std::shared_ptr<TweenNode> node() const { return node_.lock(); }

 private:
  friend class Sequence;  // takes the nodes of the tweens put into it
  std::weak_ptr<TweenNode> node_;
};

}  // namespace platform
