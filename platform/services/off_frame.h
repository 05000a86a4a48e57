#pragma once
// Slow work (a network exchange) on a worker thread of its own, its result handed back to the
// frame loop at the start of a later frame (the input point, before any Update), so a frame
// never waits on it. Only the platform's clients use it; above platform/ nothing sees a thread.
//
// When the engine goes, running work is asked to stop (its stop token) and waited for: an
// exchange checks the token at least once a second, and results not yet handed back are dropped.
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/scene/engine.h"

namespace platform {

class OffFrame : public EngineSystem {
 public:
  ~OffFrame() override;

  // Runs `work` on a worker thread; `done` gets its result on the frame loop of the current
  // engine, never inside this call.
  template <class Result>
  static void Run(std::function<Result(std::stop_token)> work, std::function<void(Result)> done) {
    auto result = std::make_shared<std::optional<Result>>();
    Engine::Current().Get<OffFrame>().Start(
        [work = std::move(work), result](std::stop_token stop) { result->emplace(work(stop)); },
        [done = std::move(done), result] { done(std::move(**result)); });
  }

  // Hands finished results back (the frame's first point).
  void PollInput() override;

  // The number of works still running or waiting to hand back their result.
  size_t pending() const { return jobs_.size(); }

 private:
  struct Job {
    std::function<void()> done;
    std::atomic<bool> finished{false};
    std::jthread thread;  // last: it stops and joins before the rest of the job goes
  };

  void Start(std::function<void(std::stop_token)> work, std::function<void()> done);

  std::list<std::unique_ptr<Job>> jobs_;
};

}  // namespace platform
