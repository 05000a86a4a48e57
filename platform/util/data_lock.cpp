#include "platform/util/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::files {
namespace {

int lockedFile = -1;

// The process id written by the holder, or "" when it cannot be read.
std::string HolderOf(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid(text, n > 0 ? size_t(n) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : "";
}

}  // namespace

Result<> LockDataDir(const std::filesystem::path& dir) {
  if (lockedFile >= 0) ::close(lockedFile), lockedFile = -1;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const std::filesystem::path file = dir / "hub.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A folder we cannot write to cannot be written over either: the read-only run goes on.
  if (fd < 0) return {};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    std::string holder = HolderOf(fd);
    ::close(fd);
    if (!held) return {};  // a file system without locks: nothing to guard with
    return Fail("the data folder " + dir.string() + " is in use by another copy of the app" +
                (holder.empty() ? "" : " (process " + holder + ")") + "; close that one first");
  }
  // Unwritten, the lock holds all the same; only the refused one's message lacks the id.
  const std::string pid = std::to_string(::getpid()) + "\n";
  [[maybe_unused]] bool written =
      ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
  lockedFile = fd;
  return {};
}

}  // namespace platform::files
