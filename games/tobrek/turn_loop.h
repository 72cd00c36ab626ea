// One game of Tobrek Dice from its start to its end, joining the rules, the
// play screen and the shell's services.
#ifndef GAMES_TOBREK_TURN_LOOP_H_
#define GAMES_TOBREK_TURN_LOOP_H_

#include "games/tobrek/deductions.h"
#include "games/tobrek/rules.h"
#include "shell/shell.h"

namespace games::tobrek {

// What lives from one game to the next of a run: the rules state (markers
// carry over) and the deduction table loaded for the game.
struct TobrekRun {
  TobrekState state;
  DeductionTable deductions = kDefaultDeductions;
};

// Loads the deduction table for a game; invalid values show the notice and
// fall back to the defaults. Returns whether the notice was shown.
bool LoadPointDeductions(shell::Shell& shell, TobrekRun& run);

// Plays one game: counts it, plays its rolls and bonus round, and finishes
// it. Returns when the player wants another game; otherwise the program
// ends inside (quit, limits, the final lists).
void PlayTobrekGame(shell::Shell& shell, TobrekRun& run);

// Returns the points of a game without points: minus the deduction of the
// bracket of the player's total.
double PointDeduction(shell::Shell& shell, const TobrekRun& run);

// Scores, stores and reports the end of a game that was not quit, then
// offers the next game.
void FinishTobrekGame(shell::Shell& shell, TobrekRun& run);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_TURN_LOOP_H_
