// The card game's short messages in the pop-up box over the hand, and the
// quit question with the points a quit costs.
#ifndef GAMES_MULVEX_POPUPS_H_
#define GAMES_MULVEX_POPUPS_H_

#include <string>
#include <string_view>
#include <vector>

#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::mulvex {

enum class MulvexMessage {
  kDrawRefused,    // a card the player can name could be laid
  kPassRefused,    // the same after a draw
  kComputersTurn,  // before the computer moves
  kPlayerWins,     // detail: the points won
  kPlayerLoses,    // detail: the points lost
};

// Returns a message's lines at their places and colours; `detail` is the
// points where the message has them.
std::vector<shell::PopupLine> MulvexMessageLines(MulvexMessage message,
                                                 std::string_view detail = {});

// Returns how long a message stays up, in milliseconds.
int MulvexMessagePause(MulvexMessage message);

// Shows a message in the pop-up box at rows 15 to 21, columns 15 to 47 for
// its pause, then restores the screen.
void MulvexPopup(shell::Shell& shell, MulvexMessage message,
                 std::string_view detail = {});

// Returns the quit question's text for a loss of `points` (digits only).
std::string QuitQuestionText(std::string_view points);

// Asks whether to quit at a loss of `points`; returns whether the answer is
// Yes. No is the default.
bool AskQuitGame(shell::Shell& shell, std::string_view points);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_POPUPS_H_
