#pragma once
// Wood Block's stored values and the text of a saved game.
//
// "continuedata" holds the board row by row, "1" (taken) or "0" (empty) and "-" per cell, then
// "+" and the score, then "+" and the three waiting places, comma-separated: "x" for an empty
// one, else the piece's type number, ":" and its quarter turns. For example a 2 x 2 board:
// "1-0-0-1-+42+3:1,x,12:0".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/arcade/woodblock/pattem_table_obj.h"
#include "platform/util/result.h"

namespace games::woodblock {

struct Settings {
  static constexpr const char* kBest = "best";                  // int, best score
  static constexpr const char* kContinue = "continue";          // int, 1 while a game is saved
  static constexpr const char* kContinueData = "continuedata";  // text, the saved game
  // Text, one character a cell of the saved game: its block's colour index ('0' to '9') or '.'
  // for an empty cell. Apart from "continuedata", whose text stays as older builds read it; a
  // game saved without it (or with one that does not fit) restores its blocks in wood.
  static constexpr const char* kContinueColors = "continuecolors";

  struct SavedPiece {
    Types type = Types::O0;
    int turns = 0;
  };
  struct SavedGame {
    std::vector<bool> cells;  // row by row, true where taken
    int score = 0;
    std::array<std::optional<SavedPiece>, 3> pieces;  // the waiting places; empty when none
    bool hasPieces = false;                           // whether the text listed the places
  };

  // The text of `game`.
  static std::string Encode(const SavedGame& game);
  // The colours text of a board's cells (kEmpty or a colour index each), and back: nothing when
  // the text is not one character per cell or names a colour index of `colorCount` or above.
  static std::string EncodeColors(const std::vector<int>& cells);
  static std::optional<std::vector<int>> DecodeColors(const std::string& text, size_t cellCount,
                                                      int colorCount);
  // The game saved in `text` for a board of rows x cols; a failure saying why when it does not
  // parse, has another number of cells, or names an unknown type or turn.
  static platform::Result<SavedGame> Decode(const std::string& text, int rows, int cols);
};

}  // namespace games::woodblock
