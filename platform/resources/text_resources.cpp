/*
 * Finds the app's resource folder and reads named text files from it. Load asks folder() for the
 * directory; while no folder is set, that looks around the executable and keeps a hit in the
 * static behind chosen(), which SetFolder overwrites. LoadLines only splits what Load returns.
 */
#include "platform/resources/text_resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace platform::TextResources {
namespace {
namespace fs = std::filesystem;

std::string& chosen() {
  static std::string folder;
  // Registered once, on the first call, so that a restarted app looks for its folder afresh.
  static bool reset = OnAppRestart([] { folder.clear(); });
  (void)reset;
  return folder;
}

std::string FindBesideExecutable() {
#if defined(__EMSCRIPTEN__)
  return "/resources";  // the page's packed resources
#endif
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  fs::path dir = exe.parent_path();
  // Beside the program, beside its folder (the build tree), or installed (bin/../share/game-hub).
  for (fs::path candidate : {dir / "resources", dir.parent_path() / "resources",
                             dir.parent_path() / "share" / "game-hub"})
    if (fs::is_directory(candidate, ec)) return fs::canonical(candidate, ec).string();
  return "";
}
}  // namespace

std::string folder() {
  std::string& f = chosen();
  if (f.empty()) {
    f = FindBesideExecutable();
    if (f.empty()) log::Warning("No resource folder beside the executable");
  }
  return f;
}

void SetFolder(const std::string& f) { chosen() = f; }

std::optional<std::string> Load(const std::string& name) {
  std::string dir = folder();
  // Two dots anywhere in the name refuse it, so "../x" cannot climb out of the folder, and "a..b"
  // fails too.
  if (dir.empty() || name.empty() || name.find("..") != std::string::npos) {
    log::Warning("No text resource " + name);
    return std::nullopt;
  }
  std::error_code ec;
  for (const std::string& file : {name, name + ".txt", name + ".json"}) {
    fs::path path = fs::path(dir) / file;
    if (!fs::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file still counts as found: the text is then "", not nullopt.
    text << in.rdbuf();
    if (in.bad()) break;
    return text.str();
  }
  log::Warning("No text resource " + name);
  return std::nullopt;
}

std::vector<std::string> LoadLines(const std::string& name) {
  std::vector<std::string> lines;
  auto text = Load(name);
  if (!text) return lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    // The file is read as binary, so "a\r\nb" arrives with its carriage return and must become "a"
    // and "b".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace platform::TextResources
