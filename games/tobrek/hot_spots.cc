/*
 * Builds the click regions of the play screen and the bonus round, and registers them with the
 * shell. Play-screen cells type what the current board text shows there, so that set must be
 * registered again whenever the board changes.
 */
#include "games/tobrek/hot_spots.h"

#include <string>

namespace games::tobrek {
namespace {

using SpotOutcome = shell::HotSpot::Outcome;

constexpr char kBackspace = 8;
constexpr char kCarriageReturn = '\r';

// The board's digit columns; rows are 8, 10 and 12 on the play screen.
constexpr int kBoardColumns[] = {20, 22, 24};
constexpr int kBoardRows[] = {8, 10, 12};

// A one-row spot from column left to right that types the single character key.
shell::HotSpot Key(int row, int left, int right, char key) {
  return {row, row, left, right, SpotOutcome::kKey, std::string(1, key)};
}

// The three entry buttons to the right of the board.
void AddEntryButtons(shell::HotSpotSet& set) {
  set.push_back(Key(8, 52, 60, kBackspace));
  set.push_back(Key(10, 52, 60, kCarriageReturn));
  set.push_back(Key(12, 52, 60, '0'));
}

}  // namespace

std::array<char, 9> BoardCells(std::string_view number_board) {
  std::array<char, 9> cells;
  for (size_t k = 0; k < cells.size(); ++k) {
    // Cells sit at even offsets of the text; a 5-character text gives cells 0 to 2 and blanks
    // after them.
    const size_t at = 2 * k;
    cells[k] = at < number_board.size() ? number_board[at] : ' ';
  }
  return cells;
}

shell::HotSpotSet GameBoardSpots(std::string_view number_board) {
  // The three service buttons on row 16 return their letter as a result rather than typing it.
  shell::HotSpotSet set = {{16, 16, 17, 25, SpotOutcome::kResult, "Q"},
                           {16, 16, 33, 41, SpotOutcome::kResult, "S"},
                           {16, 16, 50, 58, SpotOutcome::kResult, "H"},
                           Key(20, 47, 52, '0')};
  const std::array<char, 9> cells = BoardCells(number_board);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int c = kBoardColumns[col];
      // Cell 3 * row + col reads the board row by row, left to right.
      set.push_back(Key(kBoardRows[row], c, c, cells[3 * row + col]));
    }
  }
  AddEntryButtons(set);
  return set;
}

shell::HotSpotSet BonusRoundSpots() {
  shell::HotSpotSet set;
  AddEntryButtons(set);
  set.push_back(Key(20, 47, 52, '0'));
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit d sits at column 27 + 2d, so 1 is at column 29 and 9 at column 45.
    const int col = 27 + 2 * digit;
    set.push_back(Key(10, col, col, static_cast<char>('0' + digit)));
  }
  return set;
}

void RegisterGameBoardSpots(shell::Shell& shell,
                            std::string_view number_board) {
  shell.hot_spots.Register(shell::kGameBoardSet, GameBoardSpots(number_board));
}

void RegisterTobrekHotSpots(shell::Shell& shell,
                            std::string_view number_board) {
  RegisterGameBoardSpots(shell, number_board);
  shell.hot_spots.Register(shell::kBonusRoundSet, BonusRoundSpots());
}

}  // namespace games::tobrek
