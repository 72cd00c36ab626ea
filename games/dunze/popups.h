// Dunze's end-of-hand pop-up over the prompt area (won, lost or drawn) and
// its own quit question.
#ifndef GAMES_DUNZE_POPUPS_H_
#define GAMES_DUNZE_POPUPS_H_

#include <string>
#include <vector>

#include "games/dunze/rules.h"
#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::dunze {

// Returns the lines of a settled hand's pop-up.
std::vector<shell::PopupLine> HandResultLines(const Settlement& settlement);

// Returns how long a settled hand's pop-up stays: 9 seconds for a win, 5 for
// a loss, 3 for a draw.
int HandResultPauseMs(const Settlement& settlement);

// Shows a settled hand's pop-up for its pause, then restores the screen.
void ShowHandResult(shell::Shell& shell, const Settlement& settlement);

// Returns the text of the quit question for a loss of `loss` points, with
// the message box's two-character escapes.
std::string QuitQuestionText(int loss);

// Asks whether the player quits the hand at the cost of `loss` points;
// returns whether the answer is Yes.
bool AskQuitHand(shell::Shell& shell, int loss);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_POPUPS_H_
