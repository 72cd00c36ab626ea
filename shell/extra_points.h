// The extra-points games a game may offer when it ends: a free roll of three
// dice, or eight boxes of hidden points with at least one LOSE ALL among
// them. Both take over the whole screen; the caller adds
// shell.state.extra_points to the player's points and redraws its own screen
// when shell.state.extra_game_shown is set.
#ifndef SHELL_EXTRA_POINTS_H_
#define SHELL_EXTRA_POINTS_H_

#include "shell/shell.h"

namespace shell {

// Draws 1-1000: above 700 plays the dice game, below 150 the box game,
// otherwise nothing. Always leaves extra_points and extra_game_shown at 0
// unless a game sets them; a program without extra-points games never draws.
void OfferExtraPointsGame(Shell& shell);

// One roll of three dice: 500 points for three alike, 250 for two, else 25.
void PlayExtraPointsDice(Shell& shell);

// Boxes picked one at a time until STOP (points kept) or LOSE ALL (25 kept).
void PlayExtraPointsBoxes(Shell& shell);

// Draw the bars of a die face whose bars start at `die_column`, then pause a
// second so the roll unfolds one die at a time.
void DrawDieFaceOne(Shell& shell, int die_column);
void DrawDieFaceTwo(Shell& shell, int die_column);
void DrawDieFaceThree(Shell& shell, int die_column);

}  // namespace shell

#endif  // SHELL_EXTRA_POINTS_H_
