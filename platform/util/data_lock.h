#pragma once
// One app per data folder: two copies on one folder would each keep the state in memory and
// the last to write would lose the other's progress. The lock is an advisory lock (flock) on
// <data>/hub.lock, held until the process ends or the next LockDataDir; the file holds the
// holder's process id, for the message of the one refused.
#include <filesystem>

#include "platform/util/result.h"

namespace platform::files {

// Locks `dir` for this process, releasing the folder locked before; else the reason, such as
// "the data folder /x is in use by another copy (process 1234)".
Result<> LockDataDir(const std::filesystem::path& dir);

}  // namespace platform::files
