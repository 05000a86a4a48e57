#pragma once
// Small scripted animations driven by parameters. States are code (callbacks on enter, on each
// frame with the normalised time, on exit); transitions switch between them when their
// conditions on the parameters (bool, int, float, trigger) hold. A trigger stays set until a
// transition uses it or it is reset. The first state added is the default.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/object/behaviour.h"

namespace platform {

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;  // If: bool true or trigger set
  float threshold = 0;                                     // for Equals, NotEqual, Greater, Less
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of one play
  bool loop = false;
  std::function<void()> onEnter;
  std::function<void(float normalizedTime)> onUpdate;  // 0..1 (repeats when looping)
  std::function<void()> onExit;
};

struct AnimatorTransition {
  std::string from;  // "" = from any state (never to itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;  // also waits until the state has played once
};

class Animator : public Behaviour {
 public:
  float speed = 1;
  bool useUnscaledTime = false;

  void AddState(AnimatorState state);
  void AddTransition(AnimatorTransition transition);

  void SetBool(const std::string& name, bool v) { values_[name] = v ? 1.0f : 0.0f; }
  bool GetBool(const std::string& name) const { return value(name) != 0; }
  void SetInteger(const std::string& name, int v) { values_[name] = float(v); }
  int GetInteger(const std::string& name) const { return int(value(name)); }
  void SetFloat(const std::string& name, float v) { values_[name] = v; }
  float GetFloat(const std::string& name) const { return value(name); }
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }

  // Jumps to a state now (an unknown name is logged and ignored).
  void Play(const std::string& state);
  const std::string& currentState() const;
  bool IsInState(const std::string& state) const { return currentState() == state; }
  // Time in the current state divided by its length (not wrapped).
  float normalizedTime() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float value(const std::string& name) const;
  bool Holds(const AnimatorCondition& c) const;
  const AnimatorTransition* DueTransition() const;
  void Enter(int state);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, float> values_;
  std::set<std::string> triggers_;
  int current_ = -1;
  float time_ = 0;
};

}  // namespace platform
