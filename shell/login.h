// Player log-in: a returning player picks a name from the player file, a new
// player types one that passes the name filter and the two-letter rule.
#ifndef SHELL_LOGIN_H_
#define SHELL_LOGIN_H_

#include <string>

#include "shell/shell.h"

namespace shell {

// Logs a player in and starts the game (shell.run_game), which ends the
// program. Returns false when the log-in failed or was cancelled, or the
// program has no game, so the title screen waits again.
bool StartPlay(Shell& shell);

// Leaves the chosen or typed name in shell.current_player, or empty text.
void LoginPlayer(Shell& shell, const std::string& player_file_name);

// Returns 1 (and tells the player) when the name holds a refused word.
int IsUnacceptableName(Shell& shell, const std::string& name);

}  // namespace shell

#endif  // SHELL_LOGIN_H_
