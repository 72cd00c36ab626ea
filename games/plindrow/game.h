// The Plindrow program: its game and the hooks it gives the shell.
#ifndef GAMES_PLINDROW_GAME_H_
#define GAMES_PLINDROW_GAME_H_

#include "shell/shell.h"

namespace games::plindrow {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_GAME_H_
