// The dice game's play screen: the frame with its labels and buttons, the
// status numbers, the three board rows, the roll line and entry field, and the
// bonus round's heading, board and prompt. Every routine draws at fixed places
// from plain values; the game loop decides when each is called.
#ifndef GAMES_TOBREK_PLAY_SCREEN_H_
#define GAMES_TOBREK_PLAY_SCREEN_H_

#include <string>
#include <string_view>

#include "shell/shell.h"

namespace games::tobrek {

// Draws the whole play screen: frame, title, labels, point legend, buttons
// and the "Now Playing" line. With `labels_only` (after a bonus round) the
// frame and title are left as they stand and only the rest is drawn over
// them. Outside competition mode the games allowance reads "UNLIMITED".
void DrawTobrekScreen(shell::Shell& shell, bool labels_only = false);

// Shows the game's points, the player's total and, in competition mode, the
// games played this month.
void ShowTobrekStatus(shell::Shell& shell, double game_score);

// Draws the three rows of the 17-character board text beside the point
// legend.
void DrawNumberRows(shell::Shell& shell, std::string_view number_board);

// Shows the markers in hand and the dice total, and blanks the entry field.
void ShowRollStatus(shell::Shell& shell, int insurance_markers, int dice_total);

// Reads the main game's entry on the play screen's set for the board as it
// stands: up to 4 characters echoed at (20, 56); H, S, Q and 0 as the first
// key, or a click on Quit, Scores or Help, answer at once.
std::string ReadTobrekEntry(shell::Shell& shell, std::string_view number_board);

// Blanks the status, board and prompt areas and redraws the bottom bar.
void ClearPlayAreas(shell::Shell& shell);

// The bottom bar of the frame on row 22.
void DrawBottomBar(shell::Shell& shell);

// The bonus round's heading: both lines, a pause of a second, and the first
// line once more.
void ShowBonusHeading(shell::Shell& shell);

// One bonus roll: the points so far (the game's points plus 100 for each
// bonus number removed), the bonus board and the dice total.
void ShowBonusRoll(shell::Shell& shell, double total_points,
                   std::string_view bonus_board, int dice_total);

// The bonus prompt with its entry field cleared.
void ShowBonusPrompt(shell::Shell& shell);

// Shows the bonus prompt and reads the entry on the bonus set: up to 4
// characters echoed at (20, 54); 0 as the first key answers at once.
std::string ReadBonusEntry(shell::Shell& shell, std::string_view bonus_board);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_PLAY_SCREEN_H_
