/*
 * Passes settings and controls from a handle to its TweenNode. Each call locks the weak pointer
 * first and has no effect if the node is gone.
 */
#include "platform/tween/tween.h"

#include <cassert>

namespace platform {

Tween& Tween::SetDelay(float seconds) {
  assert(seconds >= 0 && "a delay cannot be negative");
  if (auto n = node()) n->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto n = node()) n->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto n = node()) {
    // Any negative count becomes -1 and 0 becomes 1, so -3 loops endlessly and 0 plays once.
    n->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    n->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto n = node()) n->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto n = node()) n->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (auto n = node()) n->from = true;
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  if (auto n = node()) n->target = std::move(target);
  return *this;
}

// Replaces an earlier callback; the node holds one.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto n = node()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto n = node()) n->onUpdate = std::move(callback);
  return *this;
}

void Tween::Pause() {
  auto n = node();
  if (!n) return;
  assert(!n->nested() && "pause the sequence, not its parts");
  n->paused = true;
}

void Tween::Play() {
  auto n = node();
  if (!n) return;
  assert(!n->nested() && "play the sequence, not its parts");
  n->paused = false;
}

// The local shared pointer keeps the node alive until Kill returns, even if a completion callback
// releases its other owners.
void Tween::Kill(bool complete) {
  auto n = node();
  if (!n) return;
  assert(!n->nested() && "kill the sequence, not its parts");
  n->Kill(complete);
}

// A node can outlive its run while something still holds it, so its own state is asked too.
bool Tween::active() const {
  auto n = node();
  return n && n->active();
}

bool Tween::paused() const {
  auto n = node();
  // An ended tween reads as not paused, even if its flag is still set.
  return n && n->active() && n->paused;
}

}  // namespace platform
