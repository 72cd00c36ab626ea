// The solitaire's short messages: a two-line pop-up box over the middle of
// the tableau, each message with its lines, colours and pause.
#ifndef GAMES_PLINDROW_POPUPS_H_
#define GAMES_PLINDROW_POPUPS_H_

#include <vector>

#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::plindrow {

enum class PlindrowMessage {
  kStockUsedUp,    // Draw with no stock card left
  kNoMovesLeft,    // the stock is used up and no column plays
  kEmptyColumn,    // the chosen column has no card
  kKingOnDiscard,  // a King on the discard blocks every column
  kNotNeighbour,   // the card is not one above or below the discard
  kAllCleared,     // every column is empty: the bonus
};

// Returns a message's two lines at their places and colours.
std::vector<shell::PopupLine> PlindrowMessageLines(PlindrowMessage message);

// Returns how long a message stays up, in milliseconds.
int PlindrowMessagePause(PlindrowMessage message);

// Shows a message in the pop-up box for its pause, then restores the screen.
void PlindrowPopup(shell::Shell& shell, PlindrowMessage message);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_POPUPS_H_
