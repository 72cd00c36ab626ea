// What the shell does for a game while it is played and when it ends: the
// help menu, the score lists, the quit question, storing the points with the
// extra-points offer, and the offer of another game.
#ifndef SHELL_IN_GAME_H_
#define SHELL_IN_GAME_H_

#include <string>
#include <string_view>

#include "shell/shell.h"

namespace shell {

// Returns the chosen help item's number as text, or empty text.
std::string ShowHelpMenu(Shell& shell);
// The help menu's items, by the number the menu answers.
inline constexpr std::string_view kHelpAbout = "1";
inline constexpr std::string_view kHelpInstructions = "2";

// Runs one item of the help menu by its number: the About box, the
// instructions (where the file is there), the licence, the competition
// information, or "Reset ALL Scores" where the program has it. Returns
// whether the item showed anything.
bool RunInGameHelpItem(Shell& shell, std::string_view item);
// The game's Help key: the help menu and what its chosen item shows.
// Returns the chosen item's number, empty when the menu was cancelled.
std::string RunInGameHelp(Shell& shell);
// The game's Scores key: the top players, or the standings while competing.
// The game redraws its play screen afterwards.
void ShowScoresFromGame(Shell& shell);
// Returns whether the player confirms quitting.
bool ConfirmQuit(Shell& shell);
// Returns whether the player wants another game.
bool AskPlayAgain(Shell& shell);

// The one way a game's points reach the player file: `points` are the
// finished game's points as the game decided them (negative for a loss).
// The program's score routine adds them to the player's total (never below
// 0) and stores it under the update lock; points a failed save could not
// store stay pending for the next store. When `offer_extra` holds, the
// extra-points offer follows, before or after the store as the program's
// parameters say, and its points are stored too. Points decided before a
// termination signal ends the program (the game's own, and an extra-points
// game's once its last screen shows them) are stored before it ends, even
// when they have to wait for another copy's lock, for up to five seconds
// after the signal; those still waiting then are named on ending.
// Returns whether an extra-points game took over the screen, so the game
// redraws its own.
bool StoreGamePoints(Shell& shell, double points, bool offer_extra);

// Returns whether the month's allowance is used up in competition mode, so
// that OfferNextGame ends the run without asking for another game.
bool PlayLimitReached(const Shell& shell);

// The last step of every finished game: returns when the player chose
// another game (which starts with CountPlayerGame); otherwise shows the
// final lists and ends the program.
void OfferNextGame(Shell& shell);

// Starts the program again from the step after the single-instance test:
// the configuration is read again and the title screen comes back.
[[noreturn]] void RestartProgram(Shell& shell);

}  // namespace shell

#endif  // SHELL_IN_GAME_H_
