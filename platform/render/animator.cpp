/*
 * Runs a small state machine whose states are callbacks. Each Update takes at most one due
 * transition, then advances the clock and calls onUpdate on whichever state is current by then.
 * Transitions are tried in the order they were added, so the first that holds wins. Until a state
 * is entered the current index is -1.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/scene/time.h"
#include "platform/util/log.h"

namespace platform {

void Animator::AddState(AnimatorState state) { states_.push_back(std::move(state)); }

void Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
}

float Animator::value(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0.0f : it->second;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ >= 0 ? states_[current_].name : none;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  float len = states_[current_].length;
  // A state without length counts as finished, so an exit-time transition may leave it at once.
  return len > 0 ? time_ / len : 1.0f;
}

void Animator::Play(const std::string& state) {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) return Enter(int(i));
  log::Warning("Animator on " + name() + " has no state " + state);
}

void Animator::Enter(int state) {
  // onExit runs while the old state is still current; onEnter already sees the new one at time
  // zero. Entering the current state again runs both and restarts it.
  if (current_ >= 0 && states_[current_].onExit) states_[current_].onExit();
  current_ = state;
  time_ = 0;
  if (states_[current_].onEnter) states_[current_].onEnter();
}

void Animator::OnEnable() {
  if (current_ < 0 && !states_.empty()) Enter(0);
}

bool Animator::Holds(const AnimatorCondition& c) const {
  float v = value(c.parameter);
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return triggers_.count(c.parameter) || v != 0;
    case AnimatorConditionMode::IfNot:
      return !triggers_.count(c.parameter) && v == 0;
    case AnimatorConditionMode::Equals:
      return v == c.threshold;
    case AnimatorConditionMode::NotEqual:
      return v != c.threshold;
    case AnimatorConditionMode::Greater:
      return v > c.threshold;
    case AnimatorConditionMode::Less:
      return v < c.threshold;
  }
  return false;
}

const AnimatorTransition* Animator::DueTransition() const {
  const std::string& here = currentState();
  for (const AnimatorTransition& t : transitions_) {
    // An any-state transition skips its own target, which it would otherwise restart on every
    // frame its conditions hold.
    bool fromHere = t.from.empty() ? t.to != here : t.from == here;
    // The time is not wrapped, so a looping state stays eligible after its first pass: 1.5 s of a
    // 2 s state gives 0.75 and waits.
    if (!fromHere || (t.hasExitTime && normalizedTime() < 1)) continue;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
    if (all) return &t;
  }
  return nullptr;
}

void Animator::Update() {
  if (states_.empty()) return;
  if (current_ < 0) Enter(0);
  if (const AnimatorTransition* t = DueTransition()) {
    // Triggers are used up before Play, so one set again by onExit or onEnter survives for the
    // next Update.
    for (const AnimatorCondition& c : t->conditions) triggers_.erase(c.parameter);
    std::string to = t->to;  // Play may not keep `t` valid if a callback adds transitions
    Play(to);
  }
  float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  time_ += dt;
  const AnimatorState& s = states_[current_];
  if (!s.onUpdate) return;
  float n = normalizedTime();
  // At 2.25 plays a looping state receives 0.25, any other stays at 1.
  s.onUpdate(s.loop ? n - std::floor(n) : std::min(n, 1.0f));
}

}  // namespace platform
