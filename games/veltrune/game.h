// The Veltrune program: its game and the hooks it gives the shell.
#ifndef GAMES_VELTRUNE_GAME_H_
#define GAMES_VELTRUNE_GAME_H_

#include "shell/shell.h"

namespace games::veltrune {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_GAME_H_
