#include "games/quelpad/game.h"

namespace games::quelpad {

void InstallGame(shell::Shell&) {}

}  // namespace games::quelpad
