#pragma once
// Debug log: text lines at two levels, to stderr and the log file (spdlog: each line with its
// UTC time and level, rotated by size); tests can capture them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace platform::log {

enum class Level { Info, Warning };

struct Line {
  Level level;
  std::string text;
};

void Info(std::string_view text);
void Warning(std::string_view text);

// Also append every line to this file (the data folder's log, see files::OpenLogFile); "" stops
// writing to a file. False, with a warning line, when the file cannot be opened for appending.
bool SetFile(const std::string& path);
// The file lines are appended to; "" when none.
const std::string& filePath();
// A logger that appends plain lines to `path`, moving it to path.1 (and so on, `olderFilesKept`
// copies) once it passes `maxBytes`; nullptr when the file cannot be opened. Used for the log and
// the event files, so all of them stay bounded on disk.
std::shared_ptr<spdlog::logger> RotatingLogger(const std::string& path, size_t maxBytes,
                                               size_t olderFilesKept);
// This app start's id (16 hexadecimal digits), written with every event so the events of one
// run can be grouped.
const std::string& SessionId();
// Silences stderr (lines still go to the file and captures); used by tests and benchmarks.
void SetQuiet(bool quiet);

// Records every line written while it lives; tests read `lines`.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Number of lines whose text contains `part`.
  int Count(std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  std::vector<Line> lines_;
};

void Write(Level level, std::string_view text);

}  // namespace platform::log
