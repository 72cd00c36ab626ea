// The sorted table of all players' totals, the two routines that store a
// game's points in the player file, the top-players screen and the common
// end of a program after play.
#ifndef SHELL_SCORE_TABLE_H_
#define SHELL_SCORE_TABLE_H_

#include <string>
#include <vector>

#include "shell/shell.h"

namespace shell {

// Adds state.points_delta to the current player's total (not below 0) and
// rebuilds the score table; a list-only rebuild changes no record. Entries
// hold usable totals: a total in the file that is not a number or below 0
// counts as 0.
void UpdateScoreTable(Shell& shell);

// Stores state.player_total as the current player's total and rebuilds the
// score table.
void SaveScoreTable(Shell& shell);

// Runs the score routine the program uses (from its parameters).
void RunScoreRoutine(Shell& shell);

// Sorts the table highest score first; equal scores keep their order.
void SortScoreTable(std::vector<ScoreEntry>& table);

// Returns a number as text right-aligned in `width` characters, as the game
// screens show it, and leaves it in shell.screen_text. A negative number
// keeps its sign, a wider text is not cut, and a fraction shows with at most
// two decimals.
std::string SetScreenTextNumber(Shell& shell, double value, int width);

// Clears the screen and draws the top-players title, rules and headings.
void DrawTopPlayersHeader(Shell& shell);

// Lists the score table page by page (the standings in competition mode).
void ShowTopPlayers(Shell& shell);

// The end of a program after play: stores pending points, shows the final
// list and ends the program.
[[noreturn]] void ShowFinalScoresAndExit(Shell& shell);
[[noreturn]] void ShowScoreListsAndExit(Shell& shell);

}  // namespace shell

#endif  // SHELL_SCORE_TABLE_H_
