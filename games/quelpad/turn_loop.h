// One game of Quelpad from its deal to its end, joining the rules, the play
// screen and the shell's services.
#ifndef GAMES_QUELPAD_TURN_LOOP_H_
#define GAMES_QUELPAD_TURN_LOOP_H_

#include "games/quelpad/rules.h"
#include "shell/shell.h"

namespace games::quelpad {

// What lives from one game to the next of a run: the rules state (extra
// rolls carry over) and the settings.
struct QuelpadRun {
  QuelpadState state;
  QuelpadSettings settings;
};

// Plays one game: counts it, deals, plays its rolls and finishes it.
// Returns when the player wants another game; otherwise the program ends
// inside (quit, limits, the final lists).
void PlayQuelpadGame(shell::Shell& shell, QuelpadRun& run);

// The steps after a game that was not quit (`won`: with the board bonus):
// its points stored, the extra-points offer unless a penalty applied, then
// the offer of another game, for which the button area and the dice are
// cleared.
void FinishQuelpadGame(shell::Shell& shell, QuelpadRun& run, bool won);

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_TURN_LOOP_H_
