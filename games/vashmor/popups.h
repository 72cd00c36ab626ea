// The memory game's three short messages, each in the pop-up box over the
// lower middle of the board.
#ifndef GAMES_VASHMOR_POPUPS_H_
#define GAMES_VASHMOR_POPUPS_H_

#include <vector>

#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::vashmor {

enum class VashmorMessage {
  kInvalidChoice,  // a key or click that names no box on the board
  kCorrectGuess,
  kWrongGuess,
};

// Returns a message's lines at their places and colours.
std::vector<shell::PopupLine> VashmorMessageLines(VashmorMessage message);

// Shows a message for 4 seconds, then restores the screen it covered.
void VashmorPopup(shell::Shell& shell, VashmorMessage message);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_POPUPS_H_
