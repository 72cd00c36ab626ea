// Quelpad's pop-up messages: each shown in the same box over the left of
// the board for its own number of seconds, then the screen comes back.
#ifndef GAMES_QUELPAD_POPUPS_H_
#define GAMES_QUELPAD_POPUPS_H_

#include <vector>

#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::quelpad {

enum class QuelpadMessage {
  kExtraRollUsed,  // a blocked roll spent an extra roll (2 seconds)
  kGameOver,       // a blocked roll without an extra roll (3 seconds)
  kWin,            // the 5000-point bonus (4 seconds)
  kInvalidEntry,   // not a square holding the dice total (2 seconds)
};

// Returns a message's lines at their places and colours.
std::vector<shell::PopupLine> QuelpadMessageLines(QuelpadMessage message);

// Shows a message's pop-up for its pause.
void QuelpadPopup(shell::Shell& shell, QuelpadMessage message);

// The invalid-entry pop-up.
void ShowInvalidSquare(shell::Shell& shell);

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_POPUPS_H_
