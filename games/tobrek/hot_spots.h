// The click regions of the dice game's two input sets: the play screen's
// board, entry buttons and service buttons, and the bonus round's ordered
// board and entry buttons.
#ifndef GAMES_TOBREK_HOT_SPOTS_H_
#define GAMES_TOBREK_HOT_SPOTS_H_

#include <array>
#include <string_view>

#include "shell/hot_spots.h"
#include "shell/shell.h"

namespace games::tobrek {

// The character shown at each of the nine board positions, row 1 left to
// right first: character 2k - 1 of the 17-character board text, a digit or a
// blank once removed. A short text gives blanks.
std::array<char, 9> BoardCells(std::string_view number_board);

// The play screen's set: the Quit, Scores and Help buttons return their
// letter at once; the board cells type the character the board holds there
// (a blank once removed); Backspace, ENTER, None and the prompt's 0=NONE type
// their key.
shell::HotSpotSet GameBoardSpots(std::string_view number_board);

// The bonus round's set: the entry buttons, the prompt's 0=NONE and the
// ordered board's fixed digits 1 to 9 (also where a digit was removed).
shell::HotSpotSet BonusRoundSpots();

// Registers the play screen's set for the board as it now stands, so a click
// on a cell types what is shown there.
void RegisterGameBoardSpots(shell::Shell& shell, std::string_view number_board);

// Registers both of the game's sets; the board set starts from `number_board`.
void RegisterTobrekHotSpots(shell::Shell& shell, std::string_view number_board);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_HOT_SPOTS_H_
