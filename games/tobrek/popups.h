// The dice game's short messages: the pop-up box over the board with each
// message at its place, and the notice shown when the configured point
// deductions cannot be used.
#ifndef GAMES_TOBREK_POPUPS_H_
#define GAMES_TOBREK_POPUPS_H_

#include <string>
#include <string_view>
#include <vector>

#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::tobrek {

enum class TobrekMessage {
  kQuitOnlyAtStart,     // Quit after the first accepted entry
  kSumNotDiceTotal,     // the entry's digits do not add up to the total
  kInvalidNumber,       // detail: the character not on the main board
  kBonusInvalidNumber,  // detail: the character not on the bonus board
  kDuplicateNumber,     // a value given twice (or a blank)
  kMarkersPaid,         // detail: the points paid for unused markers
  kNoScore,             // a game ends without points
  kGameWon,             // detail: the game's points
};

// Returns a message's lines at their places and colours; `detail` is the
// offending character or the amount, where the message has one.
std::vector<shell::PopupLine> TobrekMessageLines(TobrekMessage message,
                                                 std::string_view detail = {});

// Shows a message in the game's pop-up box over the board for 4 seconds, then
// restores the screen.
void TobrekPopup(shell::Shell& shell, TobrekMessage message,
                 std::string_view detail = {});

// Returns points as the pop-ups show them: digits only, no sign blank.
std::string AmountText(double points);

// Clears the screen, tells the player that the configured deductions are
// invalid and that the defaults are used, and beeps three times two seconds
// apart.
void ShowInvalidDeductionsNotice(shell::Shell& shell);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_POPUPS_H_
