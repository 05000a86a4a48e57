#include "app/sim/jobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "app/sim/report.h"

namespace app::sim {
using platform::Fail;
using platform::Result;
namespace {

// One process of the run: its share, a pipe that gets a byte per player-day, and one that
// gets its records as CSV (or why it failed).
struct Job {
  pid_t pid = -1;
  int progressFd = -1, resultFd = -1;
  std::string result;
};

bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// In the child: run the share, send the records, leave without running the parent's exit code.
[[noreturn]] void RunChild(const RunSettings& settings, const std::filesystem::path& workDir,
                           int progressFd, int resultFd) {
  auto run = RunSimulation(settings, workDir, [&] { WriteAll(progressFd, "+"); });
  if (!run) {
    WriteAll(resultFd, run.error());  // the parent tells it, once for all the jobs
    _exit(1);
  }
  _exit(WriteAll(resultFd, ReportCsv(*run)) ? 0 : 1);
}

bool Start(Job& job, const RunSettings& settings, const std::filesystem::path& workDir) {
  int progress[2], result[2];
  if (pipe(progress) != 0) return false;
  if (pipe(result) != 0) return close(progress[0]), close(progress[1]), false;
  std::cout.flush();
  std::cerr.flush();
  job.pid = fork();
  if (job.pid == 0) {
    close(progress[0]);
    close(result[0]);
    RunChild(settings, workDir, progress[1], result[1]);
  }
  close(progress[1]);
  close(result[1]);
  job.progressFd = progress[0];
  job.resultFd = result[0];
  if (job.pid < 0) close(job.progressFd), close(job.resultFd), job.progressFd = job.resultFd = -1;
  return job.pid > 0;
}

// Reads what the jobs send until every pipe is closed.
void Collect(std::vector<Job>& jobs, const std::function<void()>& progress) {
  for (;;) {
    std::vector<pollfd> fds;
    for (Job& job : jobs)
      for (int fd : {job.progressFd, job.resultFd})
        if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    if (fds.empty()) return;
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno != EINTR) return;
      // Stopped: so are the jobs (a terminal's Ctrl-C reaches them anyway, a kill may not).
      if (StopRequested())
        for (Job& job : jobs) kill(job.pid, SIGTERM);
      continue;
    }
    for (const pollfd& p : fds) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      ssize_t n = read(p.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      for (Job& job : jobs) {
        if (p.fd == job.progressFd) {
          for (ssize_t i = 0; i < n; ++i)
            if (progress) progress();
          if (n <= 0) close(job.progressFd), job.progressFd = -1;
        } else if (p.fd == job.resultFd) {
          if (n > 0) job.result.append(buffer, size_t(n));
          if (n <= 0) close(job.resultFd), job.resultFd = -1;
        }
      }
    }
  }
}

}  // namespace

Result<SimRun> RunInJobs(const RunSettings& settings, int jobs,
                         const std::filesystem::path& workDir,
                         const std::function<void()>& progress) {
  std::string error;  // the first failure, told once all the jobs have ended
  // Job j of shard K/N runs the players of shard K + N*j of N*J: those of K/N, dealt in turn.
  std::vector<Job> running(size_t(std::max(jobs, 1)));
  for (size_t j = 0; j < running.size(); ++j) {
    RunSettings share = settings;
    share.shard = {settings.shard.index + settings.shard.count * int(j),
                   settings.shard.count * int(running.size())};
    if (!Start(running[j], share, workDir)) {
      error = "cannot start a job process";
      running.resize(j);
      break;
    }
  }
  Collect(running, progress);
  if (StopRequested()) error = "interrupted";
  SimRun whole{settings, {}};
  for (Job& job : running) {
    int status = 0;
    while (waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      if (error.empty()) error = job.result.empty() ? "a job process failed" : job.result;
      continue;
    }
    auto part = ParseCsv(job.result);
    if (!part) {
      if (error.empty()) error = "a job's records cannot be read: " + part.error();
      continue;
    }
    for (PlayerRecord& r : part->players) whole.players.push_back(std::move(r));
  }
  if (!error.empty()) return Fail(error);
  std::sort(whole.players.begin(), whole.players.end(),
            [](const PlayerRecord& a, const PlayerRecord& b) { return a.player < b.player; });
  return whole;
}

}  // namespace app::sim
