#include "platform/services/off_frame.h"

#include <signal.h>

#include <vector>

namespace platform {
namespace {

// A peer that closed its end turns our next write into SIGPIPE, which would end the app; blocked
// on the worker, the write fails with EPIPE instead and the exchange reports it.
void BlockBrokenPipeSignal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace

OffFrame::~OffFrame() {
  for (auto& job : jobs_) job->thread.request_stop();
  jobs_.clear();
}

void OffFrame::Start(std::function<void(std::stop_token)> work, std::function<void()> done) {
  auto& job = *jobs_.emplace_back(std::make_unique<Job>());
  job.done = std::move(done);
  job.thread = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
    BlockBrokenPipeSignal();
    work(stop);
    job.finished.store(true, std::memory_order_release);
  });
}

void OffFrame::PollInput() {
  // Results are collected first: a `done` may start new work.
  std::vector<std::function<void()>> finished;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!(*it)->finished.load(std::memory_order_acquire)) {
      ++it;
      continue;
    }
    (*it)->thread.join();
    finished.push_back(std::move((*it)->done));
    it = jobs_.erase(it);
  }
  for (auto& done : finished) done();
}

}  // namespace platform
