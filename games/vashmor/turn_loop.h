// One game of Vashmor from its start to its end, joining the rules, the play
// screen and the shell's services.
#ifndef GAMES_VASHMOR_TURN_LOOP_H_
#define GAMES_VASHMOR_TURN_LOOP_H_

#include "games/vashmor/rules.h"
#include "shell/shell.h"

namespace games::vashmor {

// Plays one game: counts it, plays its turns and guesses, and finishes a
// solved game. Returns when the player wants another game; otherwise the
// program ends inside (a quit, the limits, the final lists).
void PlayVashmorGame(shell::Shell& shell, VashmorState& state);

// The help menu of the play screen: the shell's items, and after the
// instructions the digit samples and the play screen drawn again.
void RunVashmorHelp(shell::Shell& shell, const VashmorBoard& board);

// Takes guesses until one is right (returns true), or a wrong one or a
// cancel leads back to the turns (false); "\" ends the program.
bool SolvePuzzleDialog(shell::Shell& shell, VashmorState& state);

// Stores a solved game's points after the extra-points offer, draws the
// play screen again and offers the next game.
void FinishVashmorGame(shell::Shell& shell, VashmorState& state);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_TURN_LOOP_H_
