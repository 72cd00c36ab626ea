// Quelpad's play screen: the board of framed squares, the column bonuses,
// the two dice, the panel of numbers, the buttons and the square prompt.
// Every routine draws at fixed places from the game's state; the turn loop
// decides when each is called.
#ifndef GAMES_QUELPAD_PLAY_SCREEN_H_
#define GAMES_QUELPAD_PLAY_SCREEN_H_

#include <array>
#include <string>

#include "games/quelpad/rules.h"
#include "shell/shell.h"

namespace games::quelpad {

// The three rows of a die face showing `value` (1 to 6), five cells each:
// the pip (code page 437 character 254) or a blank.
std::array<std::string, 3> PipRows(int value);

// Clears the screen and draws the whole play screen for the first game of a
// run: the board and the panel. The panel's numbers follow with
// ShowQuelpadStatus.
void DrawQuelpadScreen(shell::Shell& shell, const QuelpadState& state);

// Draws the board: every frame with its number, the values of the squares
// not covered, the column bonuses and their legend. Covered squares get
// their frame back; RedrawQuelpadScreen blanks them afterwards.
void DrawSquareGrid(shell::Shell& shell, const QuelpadState& state);

// Blanks the frame of a covered square.
void EraseSquare(shell::Shell& shell, int square);

// The two shaded dice blocks, empty.
void DrawDiceBlocks(shell::Shell& shell);

// The face of a die showing `value` with its top row at `top_row`.
void DrawPipFace(shell::Shell& shell, int value, int top_row);

// Both dice of the roll on their blocks.
void DrawDicePair(shell::Shell& shell, int die1, int die2);

// The panel's numbers: extra rolls, the column bonus tally, the game's
// points, the games played this month (in competition mode) and the
// player's total.
void ShowQuelpadStatus(shell::Shell& shell, const QuelpadState& state);

// The Help, Scores and Quit buttons.
void DrawSquaresButtons(shell::Shell& shell);

// Blanks the button and prompt area (before the next game of a run).
void ClearButtonArea(shell::Shell& shell);

// Rebuilds the screen in the game's current state after another screen
// covered it: the same bonuses, the covered squares blank, the same dice and
// the current numbers. The buttons come back with the next entry.
void RedrawQuelpadScreen(shell::Shell& shell, const QuelpadState& state);

// The square prompt at (20, 59); its trailing blanks clear the last entry.
void ShowSquarePrompt(shell::Shell& shell);

// Shows the square prompt and reads an entry on the play screen's set: up to
// 2 characters echoed at (20, 70); H, Q and S answer at once, as do the
// buttons; a click on a square enters its number.
std::string ReadSquareEntry(shell::Shell& shell);

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_PLAY_SCREEN_H_
