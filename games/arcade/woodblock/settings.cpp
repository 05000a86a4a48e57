/*
 * Turns a saved game and its block colours into text and back. Encode and Decode share one layout,
 * split first at '+', then at '-', ',' and ':', so a change to either has to be matched in the
 * other. Decode checks each part and returns a failure at the first bad one, so a caller gets a
 * whole game or none. The colours are a separate text with its own pair of methods.
 */
#include "games/arcade/woodblock/settings.h"

#include <charconv>

namespace games::woodblock {
namespace {

// Splits `text` at every `separator` (an empty text gives one empty part).
std::vector<std::string> Split(const std::string& text, char separator) {
  // Starts with one empty part and adds another at each separator, so a trailing separator leaves
  // an empty last part: "1-0-" gives "1", "0" and "".
  std::vector<std::string> parts{""};
  for (char ch : text) {
    if (ch == separator)
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

// A whole number of 1 to 9 digits in [0, limit); nothing otherwise.
std::optional<int> Number(const std::string& text, int limit) {
  // Nine characters at most keep the value within an int. The end check below rejects text with a
  // tail, such as "12a".
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= limit)
    return std::nullopt;
  return value;
}

}  // namespace

std::string Settings::Encode(const SavedGame& game) {
  std::string text;
  for (bool taken : game.cells) text += taken ? "1-" : "0-";
  text += "+" + std::to_string(game.score);
  // Stopping here leaves two sections, which Decode reads back with hasPieces false; three empty
  // places are written as "x,x,x" instead.
  if (!game.hasPieces) return text;
  text += "+";
  for (size_t i = 0; i < game.pieces.size(); ++i) {
    if (i > 0) text += ",";
    const auto& piece = game.pieces[i];
    text += piece ? std::to_string(int(piece->type)) + ":" + std::to_string(piece->turns) : "x";
  }
  return text;
}

platform::Result<Settings::SavedGame> Settings::Decode(const std::string& text, int rows,
                                                       int cols) {
  using platform::Fail;
  std::vector<std::string> sections = Split(text, '+');
  if (sections.size() < 2 || sections.size() > 3) {
    return Fail("expected cells, score and pieces separated by '+'");
  }
  SavedGame game;
  std::vector<std::string> cells = Split(sections[0], '-');
  // Every cell ends with '-', so the last part is empty.
  if (cells.back().empty()) cells.pop_back();
  // For a 2 x 2 board "1-0-0-1-" splits into five parts, and four remain once the empty one is
  // dropped.
  if (int(cells.size()) != rows * cols) {
    return Fail(std::to_string(cells.size()) + " cells for a board of " +
                std::to_string(rows * cols));
  }
  for (const std::string& cell : cells) {
    if (cell != "0" && cell != "1") {
      return Fail("a cell reads '" + cell + "'");
    }
    game.cells.push_back(cell == "1");
  }
  auto score = Number(sections[1], 1'000'000'000);
  if (!score) {
    return Fail("the score reads '" + sections[1] + "'");
  }
  game.score = *score;
  if (sections.size() == 2) return game;
  std::vector<std::string> pieces = Split(sections[2], ',');
  if (pieces.size() != game.pieces.size()) {
    return Fail("expected three waiting places");
  }
  game.hasPieces = true;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The place keeps its empty optional.
    if (pieces[i] == "x") continue;
    std::vector<std::string> parts = Split(pieces[i], ':');
    // Number is tried only on exactly two parts. "3:1" gives type 3 with one quarter turn; turns
    // outside 0 to 3 are refused.
    auto type = parts.size() == 2 ? Number(parts[0], kTypeCount) : std::nullopt;
    auto turns = parts.size() == 2 ? Number(parts[1], 4) : std::nullopt;
    if (!type || !turns) {
      return Fail("a waiting piece reads '" + pieces[i] + "'");
    }
    game.pieces[i] = SavedPiece{Types(*type), *turns};
  }
  return game;
}

std::string Settings::EncodeColors(const std::vector<int>& cells) {
  std::string text;
  // One character per cell leaves room for indices 0 to 9 only; any other value is written as '.',
  // so {2, -1, 0} becomes "2.0".
  for (int color : cells) text += color >= 0 && color <= 9 ? char('0' + color) : '.';
  return text;
}

std::optional<std::vector<int>> Settings::DecodeColors(const std::string& text, size_t cellCount,
                                                       int colorCount) {
  if (text.size() != cellCount) return std::nullopt;
  std::vector<int> colors;
  for (char ch : text) {
    if (ch == '.') {
      colors.push_back(-1);
      continue;
    }
    // One bad character refuses the whole text. With nine colours, '8' is the highest digit
    // accepted.
    if (ch < '0' || ch > '9' || ch - '0' >= colorCount) return std::nullopt;
    colors.push_back(ch - '0');
  }
  return colors;
}

}  // namespace games::woodblock
