// The Quelpad program: its game and the hooks it gives the shell.
#ifndef GAMES_QUELPAD_GAME_H_
#define GAMES_QUELPAD_GAME_H_

#include "shell/shell.h"

namespace games::quelpad {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::quelpad

#endif  // GAMES_QUELPAD_GAME_H_
