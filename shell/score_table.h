// The sorted table of all players' totals, the two routines that store a
// game's points in the player file, the top-players screen and the common
// end of a program after play.
#ifndef SHELL_SCORE_TABLE_H_
#define SHELL_SCORE_TABLE_H_

#include <string>
#include <vector>

#include "shell/shell.h"

namespace shell {

// Whether a score routine stores the current player's points or only
// rebuilds the table to list it (changing no record). The final store, as
// the program ends, is the last chance for points that cannot be stored, and
// the player is told so.
enum class ScoreUpdate { kStore, kListOnly, kFinalStore };

// Adds any points still pending from a store that failed, then points_delta,
// to the current player's total as the file holds it under the lock, each
// game's in turn never below 0, and rebuilds the score table. Points that
// cannot be stored stay pending. Entries hold usable totals: a total in the
// file that is not a number or below 0 counts as 0.
void UpdateScoreTable(Shell& shell, double points_delta,
                      ScoreUpdate update = ScoreUpdate::kStore);

// Stores the games' points that RunScoreRoutine added to state.player_total
// and that are not stored yet (state.pending_points): they are added to the
// current player's total as the file holds it under the lock, each game's in
// turn never below 0, and state.player_total becomes the stored total. Then
// it rebuilds the score table. Points that cannot be stored stay pending,
// and state.player_total keeps them.
void SaveScoreTable(Shell& shell, ScoreUpdate update = ScoreUpdate::kStore);

// Runs the score routine the program uses (from its parameters) for a game's
// points: UpdateScoreTable adds them; a program that keeps its own running
// total adds them to state.player_total (never below 0), and SaveScoreTable
// stores them. The points, not the total held in memory, are stored so that
// what another copy sharing the folder stored for the player meanwhile (a
// restore, points of the same name) is kept, and a loss is floored on the
// total the file holds.
void RunScoreRoutine(Shell& shell, double points,
                     ScoreUpdate update = ScoreUpdate::kStore);

// Sorts the table highest score first; equal scores keep their order.
void SortScoreTable(std::vector<ScoreEntry>& table);

// Returns a number as text right-aligned in `width` characters, as the game
// screens show it. A negative number keeps its sign, a wider text is not cut,
// and a fraction shows with at most two decimals.
std::string SetScreenTextNumber(double value, int width);

// Returns a number's text as SetScreenTextNumber gives it without blanks when
// it has at most `room` characters; a longer one in the shortest exponent
// form that fits ("1.2E+09"), or as `room` stars when none does.
std::string NumberTextWithin(double value, int room);

// Clears the screen and draws the top-players title, rules and headings;
// returns the row the list starts after.
int DrawTopPlayersHeader(Shell& shell);

// Lists the score table page by page (the standings in competition mode).
void ShowTopPlayers(Shell& shell);

// The end of a program after play: stores `points` (what a quit costs,
// where it costs anything) with any pending ones, shows the final list and
// ends the program.
[[noreturn]] void ShowFinalScoresAndExit(Shell& shell, double points = 0);
[[noreturn]] void ShowScoreListsAndExit(Shell& shell);

}  // namespace shell

#endif  // SHELL_SCORE_TABLE_H_
