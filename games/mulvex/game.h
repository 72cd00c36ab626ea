// The Mulvex program: its game and the hooks it gives the shell.
#ifndef GAMES_MULVEX_GAME_H_
#define GAMES_MULVEX_GAME_H_

#include "shell/shell.h"

namespace games::mulvex {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_GAME_H_
