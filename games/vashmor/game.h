// The Vashmor program: its game and the hooks it gives the shell.
#ifndef GAMES_VASHMOR_GAME_H_
#define GAMES_VASHMOR_GAME_H_

#include "shell/shell.h"

namespace games::vashmor {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_GAME_H_
