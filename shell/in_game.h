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
// Returns 1 when the player confirms quitting, else 0.
int ConfirmQuit(Shell& shell);
// Returns 1 when the player wants another game, else 0.
int AskPlayAgain(Shell& shell);

// Stores a finished game's points through the program's score routine (for
// a program that keeps its own running total, they are added to
// state.player_total first; such a program passes 0 when its total already
// holds them) and, when `offer_extra` holds, makes the extra-points offer, in
// the order the program's parameters give. Returns whether an extra-points
// game took over the screen, so the game redraws its own. A termination
// signal during an offer made before storing ends the program only after the
// game's own points are stored.
[[nodiscard]] bool StoreGamePoints(Shell& shell, double points,
                                   bool offer_extra);

// The last step of every finished game: returns when the player chose
// another game (which starts with CountPlayerGame); otherwise shows the
// final lists and ends the program.
void OfferNextGame(Shell& shell);

// Starts the program again from the step after the single-instance test:
// the configuration is read again and the title screen comes back.
[[noreturn]] void RestartProgram(Shell& shell);

}  // namespace shell

#endif  // SHELL_IN_GAME_H_
