// One hand of Dunze from the deal to its end, joining the rules, the
// computer player, the play screen and the shell's services.
#ifndef GAMES_DUNZE_TURN_LOOP_H_
#define GAMES_DUNZE_TURN_LOOP_H_

#include "games/dunze/rules.h"
#include "shell/shell.h"

namespace games::dunze {

// Plays one hand: counts it, deals, plays the turns until a rack completes
// or the player quits on a used-up deck, settles it and offers the next.
// Returns when the player wants another hand; otherwise the program ends
// inside (a confirmed quit, the limits, the final lists, a reset).
void PlayDunzeGame(shell::Shell& shell);

// Stores a settled hand's points: the player's total, then the computer's
// record. A termination signal meanwhile lets both wait a while for the lock
// and ends the program naming those that could not be stored.
void StoreHandPoints(shell::Shell& shell, const Settlement& settlement);

// The help menu's "Reset ALL Scores": outside competition mode the player
// file goes and the program starts again at its title screen; in
// competition mode nothing happens.
void ResetAllScores(shell::Shell& shell);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_TURN_LOOP_H_
