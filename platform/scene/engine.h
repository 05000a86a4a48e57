#pragma once
// The engine: owns the clocks, the scenes, the life cycle, the routines and the systems
// (input, physics, tweens, drawing...) and runs the frame loop on one thread.
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object/lifecycle.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"

namespace platform {

// A part of the runtime that takes part in the frame at fixed points (see Engine::Frame).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void PollInput() {}              // 1. input
  virtual void FixedStep(float /*dt*/) {}  // 2. after FixedUpdate: physics, contacts
  virtual void Animate(float /*scaledDt*/, float /*realDt*/) {}  // 6. tweens
  virtual void EndOfFrame() {}  // 7. before pending loads and deletions
  virtual void Draw() {}        // 8. drawing
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this app (exactly one exists at a time).
  static Engine& Current();
  static bool Exists();

  // Runs one frame that lasted `realSeconds` of real time.
  void Frame(float realSeconds);
  // Runs frames until Quit() or `maxFrames` (0 = no limit). Paced to the target frame rate unless
  // `fast`, in which case every frame counts as 1 / target rate and none waits. While the app is
  // not in front (Application::InFront) frames take no time and draw nothing, ten a second.
  // After the quit event, `finish` (if any) gives the run's exit code, which Run returns. In the
  // browser the page's animation frames drive the loop: Run returns at once to the browser,
  // never to its caller, and the page ends with that exit code.
  int Run(unsigned long long maxFrames = 0, bool fast = false, std::function<int()> finish = {});
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  TimeState& time() { return time_; }
  SceneManager& scenes() { return scenes_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  Scheduler& scheduler() { return scheduler_; }

  // Adds a system; systems run in the order they were added within each point of the frame.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    found_.clear();  // a type asked for before may now be this one
    return ref;
  }
  // The system of type T, made on first use (for systems that need no arguments).
  template <class T>
  T& Get() {
    if (T* s = system<T>()) return *s;
    return AddSystem<T>();
  }
  template <class T>
  T* system() const {
    for (auto& [type, found] : found_)
      if (type == &typeid(T)) return static_cast<T*>(found);
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        if (!closing_) found_.push_back({&typeid(T), t});
        return t;
      }
    return nullptr;
  }

 private:
  void AdvanceClocks(float realSeconds);
  void RunFixedSteps();
  Scheduler::Clocks clocks() const;

  TimeState time_;
  Scheduler scheduler_;
  Lifecycle lifecycle_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // The system found for each type asked for since the last one was added: the frame's code asks
  // for its systems thousands of times, and a dynamic_cast walks the type tree every time.
  mutable std::vector<std::pair<const std::type_info*, EngineSystem*>> found_;
  bool closing_ = false;  // systems are being deleted: nothing is remembered
  double fixedAccumulator_ = 0;
  bool quit_ = false;
};

}  // namespace platform
