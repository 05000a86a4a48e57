#pragma once
// The app's folders and whole-file reads and writes.
//
// Data folder (persistent: settings, profile picture, log): the --data-dir option (SetDataDir),
// else $HUB_DATA_DIR (the app also sets the config file's HUB_DATA_DIR here), else
// $XDG_DATA_HOME/game-hub, else ~/.local/share/game-hub.
// Cache folder (may be cleared by the system): <data>/cache when the data folder was chosen by
// option or $HUB_DATA_DIR, else $XDG_CACHE_HOME/game-hub, else ~/.cache/game-hub.
// Both are made on demand; a folder that cannot be made is logged and still returned, so the
// following reads and writes fail softly.
#include <filesystem>
#include <span>
#include <string>

#include "platform/util/bytes.h"
#include "platform/util/result.h"

namespace platform::files {

// The persistent data folder (see above).
std::filesystem::path DataDir();
// The temporary cache folder (see above).
std::filesystem::path CacheDir();
// Chooses the data folder (the app's --data-dir); an empty path goes back to the default rules.
void SetDataDir(const std::filesystem::path& dir);

// Files the app reads (settings, scripts, configurations, pictures) are far smaller than this.
inline constexpr size_t kMaxReadBytes = 64 << 20;

// The whole file; a failure when it is missing, not a regular file (a folder, say), larger than
// `maxBytes` or unreadable, saying why after the file's name ("does not exist", "is a folder",
// ...). Not logged: a missing file is often expected.
Result<Bytes> ReadBytes(const std::filesystem::path& file, size_t maxBytes = kMaxReadBytes);
// ReadBytes's reason for a file that is not there.
inline constexpr const char* kDoesNotExist = "does not exist";
// Replaces the file atomically (a temporary file beside it, flushed to disk, then renamed over
// it), so a crash leaves the old or the new content, never a mix. False with a warning on failure.
bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Points the log's file sink at <data>/hub.log.
bool OpenLogFile();

}  // namespace platform::files
