// The extra-points games a game may offer when it ends: a free roll of three
// dice, or eight boxes of hidden points with at least one LOSE ALL among
// them. Both take over the whole screen; the caller adds the points won to
// the player's points and redraws its own screen when a game was shown.
#ifndef SHELL_EXTRA_POINTS_H_
#define SHELL_EXTRA_POINTS_H_

#include <vector>

#include "shell/hot_spots.h"
#include "shell/screen_items.h"
#include "shell/shell.h"

namespace shell {

struct ExtraPointsResult {
  int points = 0;
  bool shown = false;  // a game took over the screen
};

// The box game's eight box numbers under their blocks, each clicked on its
// block; the STOP word of its prompt; and the set of both.
std::vector<ScreenItem> BoxLabelItems();
ScreenItem StopItem();
HotSpotSet ExtraBoxSpots();

// Draws 1-1000: above 700 plays the dice game, below 150 the box game,
// otherwise nothing. A program without extra-points games never draws. A
// game played stops on its last screen, which shows the points won (they are
// decided) and stays until CloseExtraPointsGame.
ExtraPointsResult OfferExtraPointsGame(Shell& shell);

// Waits for Enter on an extra-points game's last screen, then puts back the
// screen that the last screen's pop-up covered.
void CloseExtraPointsGame(Shell& shell);

// One roll of three dice: 500 points for three alike, 250 for two, else 25.
// Returns the points won once the player has closed the game.
int PlayExtraPointsDice(Shell& shell);

// Boxes picked one at a time until STOP (points kept) or LOSE ALL (25 kept).
// Returns the points won once the player has closed the game.
int PlayExtraPointsBoxes(Shell& shell);

// Draw the bars of a die face whose bars start at `die_column`, then pause a
// second so the roll unfolds one die at a time.
void DrawDieFaceOne(Shell& shell, int die_column);
void DrawDieFaceTwo(Shell& shell, int die_column);
void DrawDieFaceThree(Shell& shell, int die_column);

}  // namespace shell

#endif  // SHELL_EXTRA_POINTS_H_
