// The running total of Dunze's computer opponent, kept in the player file as
// the record of the pseudo-player "COMPUTER PLAYER": the log-in list and the
// standings leave it out, the top-players table lists it.
#ifndef SHELL_COMPUTER_RECORD_H_
#define SHELL_COMPUTER_RECORD_H_

#include <string_view>

#include "shell/shell.h"

namespace shell {

inline constexpr std::string_view kComputerPlayerName = "COMPUTER PLAYER";

// Makes the computer's record, as a new player's with no points and in the
// same shared record buffer, when the player file has none (matched without
// regard to case or trailing blanks).
void EnsureComputerRecord(Shell& shell);

// Adds a hand's points to the computer's total (not below 0); without its
// record nothing happens.
void AddComputerPoints(Shell& shell, double points);

}  // namespace shell

#endif  // SHELL_COMPUTER_RECORD_H_
