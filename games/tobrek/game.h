// The Tobrek program: its game and the hooks it gives the shell.
#ifndef GAMES_TOBREK_GAME_H_
#define GAMES_TOBREK_GAME_H_

#include "shell/shell.h"

namespace games::tobrek {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::tobrek

#endif  // GAMES_TOBREK_GAME_H_
