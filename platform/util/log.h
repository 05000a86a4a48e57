#pragma once
// Debug log: plain text lines at two levels, to stderr and the log file; tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
