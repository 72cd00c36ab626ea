// One game of Mulvex, one hand from the deal to its end, joining the rules,
// the computer player, the play screen and the shell's services.
#ifndef GAMES_MULVEX_TURN_LOOP_H_
#define GAMES_MULVEX_TURN_LOOP_H_

#include "games/mulvex/rules.h"
#include "shell/shell.h"

namespace games::mulvex {

// Plays one game: counts it, deals, plays the turns and finishes the hand.
// Returns when the player wants another game; otherwise the program ends
// inside (a quit, the limits, the final lists).
void PlayMulvexGame(shell::Shell& shell, MulvexState& state);

// Scores the hand for `winner`: shows the result, stores the new total and
// offers the next game.
void FinishMulvexHand(shell::Shell& shell, const MulvexState& state,
                      Side winner);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_TURN_LOOP_H_
