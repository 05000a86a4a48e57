// The app's scene list: every index and name registered once, in both registrations, and the
// README's table of scenes and ARCHITECTURE's game folders agree with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/scene_registry.h"
#include "platform/scene/engine.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace {

constexpr int kMaxScene = 200;

std::string ReadSourceFile(const std::string& name) {
  std::ifstream in(std::string(HUB_SOURCE_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cells of a table row "| a | b | ... |", trimmed; none for another line.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  if (line.size() < 2 || line.front() != '|') return cells;
  std::istringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// "`games/x/`" -> "games/x/"; "" when the cell is not one quoted path.
std::string Quoted(const std::string& cell) {
  if (cell.size() < 3 || cell.front() != '`' || cell.back() != '`') return "";
  return cell.substr(1, cell.size() - 2);
}

struct Row {
  std::string name, folder;
};

// "| 5 | WoodBlock | `games/arcade/woodblock/` | ... |" rows of the README's scene table.
std::map<int, Row> ReadmeScenes() {
  std::map<int, Row> rows;
  std::istringstream lines(ReadSourceFile("README.md"));
  for (std::string line; std::getline(lines, line);) {
    auto cells = Cells(line);
    if (cells.size() < 3 || cells[0].empty() ||
        cells[0].find_first_not_of("0123456789") != std::string::npos || Quoted(cells[2]).empty())
      continue;
    rows[std::stoi(cells[0])] = {cells[1], Quoted(cells[2])};
  }
  return rows;
}

// The scene number after "scene " in a text (the first one), or -1.
int SceneNumber(const std::string& text) {
  for (auto at = text.find("scene "); at != std::string::npos; at = text.find("scene ", at + 1)) {
    const auto digits = text.substr(at + 6, text.find_first_not_of("0123456789", at + 6) - at - 6);
    if (!digits.empty()) return std::stoi(digits);
  }
  return -1;
}

std::map<int, std::string> RegisteredScenes(app::MissionGames missions) {
  platform::log::SetQuiet(true);
  platform::ResetAppStatics();
  platform::Engine engine;
  app::RegisterScenes(engine.scenes(), missions);
  std::map<int, std::string> names;
  for (int i = 0; i < kMaxScene; ++i)
    if (engine.scenes().IsRegistered(i)) names[i] = engine.scenes().SceneName(i);
  return names;
}

TEST(SceneListTest, TheReadmeTableListsEveryRegisteredSceneAndNoOther) {
  const auto registered = RegisteredScenes(app::MissionGames::Real);
  const auto readme = ReadmeScenes();
  for (const auto& [index, name] : registered) {
    SCOPED_TRACE("scene " + std::to_string(index));
    auto row = readme.find(index);
    ASSERT_NE(row, readme.end()) << "missing from the README's table: " << name;
    EXPECT_EQ(row->second.name, name);
    EXPECT_TRUE(std::filesystem::is_directory(std::string(HUB_SOURCE_DIR) + "/" + row->second.folder))
        << row->second.folder;
  }
  for (const auto& [index, row] : readme)
    EXPECT_TRUE(registered.count(index)) << "the README lists scene " << index << " " << row.name;
}

TEST(SceneListTest, StandInsTakeTheMissionGamesPlacesAndKeepEveryOtherScene) {
  const auto real = RegisteredScenes(app::MissionGames::Real);
  const auto standIns = RegisteredScenes(app::MissionGames::StandIns);
  ASSERT_EQ(real.size(), standIns.size());
  for (const auto& [index, name] : real) {
    bool mission = index >= 2 && index <= 6;
    EXPECT_EQ(standIns.at(index) == name, !mission) << index;
  }
  EXPECT_EQ(standIns.at(5), "Wood Block stand-in");
}

// A game's row in ARCHITECTURE's table of folders ("| `games/...` | ... (scene 5 ...") names the
// scene that the README's table gives that folder.
TEST(SceneListTest, ArchitectureNamesEachGameFolderWithItsScene) {
  const auto readme = ReadmeScenes();
  std::istringstream lines(ReadSourceFile("ARCHITECTURE.md"));
  std::set<int> described;
  for (std::string line; std::getline(lines, line);) {
    auto cells = Cells(line);
    if (cells.size() < 2 || Quoted(cells[0]).rfind("games/", 0) != 0) continue;
    const int scene = SceneNumber(cells[1]);
    if (scene < 0) continue;
    ASSERT_TRUE(readme.count(scene)) << line;
    EXPECT_EQ(readme.at(scene).folder, Quoted(cells[0])) << "scene " << scene;
    described.insert(scene);
  }
  for (int scene = 2; scene <= 17; ++scene)
    EXPECT_TRUE(described.count(scene)) << "ARCHITECTURE has no folder row for scene " << scene;
}

}  // namespace
