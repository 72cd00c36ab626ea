// The Dunze program: its game and the hooks it gives the shell.
#ifndef GAMES_DUNZE_GAME_H_
#define GAMES_DUNZE_GAME_H_

#include "shell/shell.h"

namespace games::dunze {

// Connects the game to a freshly made shell.
void InstallGame(shell::Shell& shell);

}  // namespace games::dunze

#endif  // GAMES_DUNZE_GAME_H_
