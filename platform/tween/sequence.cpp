/*
 * Forwards timeline edits from the handle to the SequenceNode it refers to, and returns the handle
 * so calls can be chained. The handle holds the node weakly, so each call locks it first and
 * changes nothing once it is gone.
 */
#include "platform/tween/sequence.h"

namespace platform {

// An ended tween, or none, is not added.

Sequence& Sequence::Append(const Tween& tween) {
  auto s = sequence();
  auto part = tween.node();
  if (s && part) s->Append(std::move(part));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto s = sequence();
  auto part = tween.node();
  if (s && part) s->Join(std::move(part));
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  auto s = sequence();
  auto part = tween.node();
  if (s && part) s->Insert(seconds, std::move(part));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = sequence()) s->AppendInterval(seconds);
  return *this;
}

// When the sequence is gone the callback is dropped without being called.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (auto s = sequence()) s->InsertCallback(seconds, std::move(callback));
  return *this;
}

}  // namespace platform
