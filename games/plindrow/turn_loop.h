// One game of Plindrow Solitaire from its deal to its end, joining the rules,
// the play screen and the shell's services.
#ifndef GAMES_PLINDROW_TURN_LOOP_H_
#define GAMES_PLINDROW_TURN_LOOP_H_

#include "games/plindrow/rules.h"
#include "shell/shell.h"

namespace games::plindrow {

// Plays one game: counts it, deals, plays the turns and finishes it. Returns
// when the player wants another game; otherwise the program ends inside
// (quit, limits, the final lists).
void PlayPlindrowGame(shell::Shell& shell, PlindrowState& state);

// The end of a game that was not quit: the extra-points offer, the points
// stored, the screen put back after an extra-points game, and the offer of
// another game (after a Yes the lower panel is cleared for it).
void FinishPlindrowGame(shell::Shell& shell, PlindrowState& state);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_TURN_LOOP_H_
