// The running total of Dunze's computer opponent, kept in the player file as
// the record of the pseudo-player "COMPUTER PLAYER": the log-in list and the
// standings leave it out, the top-players table lists it.
#ifndef SHELL_COMPUTER_RECORD_H_
#define SHELL_COMPUTER_RECORD_H_

#include <string_view>

#include "platform/termination.h"
#include "shell/shell.h"

namespace shell {

inline constexpr std::string_view kComputerPlayerName = "COMPUTER PLAYER";

// Makes the computer's record, as a new player's with no points and in the
// same shared record buffer, when the player file has none (matched without
// regard to case or trailing blanks).
void EnsureComputerRecord(Shell& shell);

// Adds a hand's points to the computer's total (not below 0), making its
// record first when another copy in the folder removed it (a Reset ALL
// Scores, a monthly clearing) since it was made. Points won or lost wait for
// the lock as a player's decided points do: a while after a termination
// signal, and the program's end names them when they could not be stored.
void AddComputerPoints(Shell& shell, double points);

// Adds a hand's points for the computer when a termination signal ended the
// store of the player's points of the same hand: they wait for the lock as
// AddComputerPoints does unless the player's points already waited in vain,
// and what is not stored is added to what `terminated` says was left
// unfinished.
void AddComputerPointsAtTheEnd(Shell& shell, double points,
                               platform::Terminated& terminated);

}  // namespace shell

#endif  // SHELL_COMPUTER_RECORD_H_
