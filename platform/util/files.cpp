/*
 * Works out the data and cache folders afresh on each call, and reads and writes whole files. Both
 * folder functions ask for the override first, then the XDG variables and the home folder, and
 * pass the result through one helper that creates it. The only state kept between calls is the
 * chosen folder, so a folder set later changes the paths returned from then on but moves no files.
 * Reads report failures to the caller, while writes log them and return false.
 */
#include "platform/util/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/util/log.h"

namespace platform::files {
namespace fs = std::filesystem;
namespace {

fs::path& chosenDataDir() {
  static fs::path dir;
  return dir;
}

// An unset variable and one set to nothing both come back empty, so either makes the callers move
// on to their next choice.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $XDG_<kind>_HOME/game-hub, else ~/<fallback>/game-hub.
fs::path UserFolder(const char* xdgVariable, const char* homeRelative) {
  if (const std::string xdg = Env(xdgVariable); !xdg.empty()) return fs::path(xdg) / "game-hub";
  if (const std::string home = Env("HOME"); !home.empty())
    return fs::path(home) / homeRelative / "game-hub";
  log::Warning("HOME is not set; using the system temporary folder for app data");
  return fs::temp_directory_path() / "game-hub";
}

// The data folder chosen by option or environment; empty when the defaults apply.
fs::path OverriddenDataDir() {
  if (!chosenDataDir().empty()) return chosenDataDir();
  return Env("HUB_DATA_DIR");
}

// A folder that already exists is not an error here.
fs::path Made(fs::path dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) log::Warning("cannot create the folder " + dir.string() + ": " + error.message());
  return dir;
}

}  // namespace

fs::path DataDir() {
  const fs::path chosen = OverriddenDataDir();
  return Made(chosen.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosen);
}

fs::path CacheDir() {
  const fs::path chosen = OverriddenDataDir();
  return Made(chosen.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosen / "cache");
}

void SetDataDir(const fs::path& dir) { chosenDataDir() = dir; }

Result<Bytes> ReadBytes(const fs::path& file, size_t maxBytes) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) return Fail(kDoesNotExist);
  if (fs::is_directory(status)) return Fail("is a folder");
  if (!fs::is_regular_file(status)) return Fail("is not a regular file");
  const uintmax_t size = fs::file_size(file, ec);
  if (ec) return Fail(ec.message());
  // Checked before the buffer is allocated; a file of exactly `maxBytes` still passes.
  if (size > maxBytes) return Fail("is larger than " + std::to_string(maxBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(std::strerror(errno));
  Bytes bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
  // A file that shrank after its size was taken ends up here, not as a buffer with a zero-filled
  // tail.
  if (size_t(in.gcount()) != size) return Fail("could not be read whole");
  return bytes;
}

bool WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
  std::error_code ec;
  // symlink_status does not follow links, so a link is refused even when it points to a regular
  // file. A missing file passes and is created.
  const fs::file_status status = fs::symlink_status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    // Renaming over it would replace a folder, a device or a link, not write into it.
    log::Warning("cannot write " + file.string() + ": it is not a regular file");
    return false;
  }
  // The pid keeps two running copies of the app from sharing a temporary file.
  const fs::path temp = file.string() + ".tmp-" + std::to_string(getpid());
  const auto fail = [&](const char* step) {
    log::Warning("cannot write " + file.string() + " (" + step + "): " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create");
  size_t done = 0;
  // One write may take only part of the data: of 10 bytes it may take 6, and the next round offers
  // the remaining 4. An empty span skips the loop and leaves an empty file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return fail("write");
    }
    done += size_t(n);
  }
  // Must come before the rename, or a crash could leave the final name on content that never
  // reached the disk.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("sync");
  }
  if (::close(fd) != 0) return fail("close");
  if (::rename(temp.c_str(), file.c_str()) != 0) return fail("rename");
  return true;
}

// Call SetDataDir first: the path is fixed here, and a later change of folder does not move the
// log.
bool OpenLogFile() { return log::SetFile((DataDir() / "hub.log").string()); }

}  // namespace platform::files
