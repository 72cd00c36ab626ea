#include "games/mulvex/game.h"

namespace games::mulvex {

void InstallGame(shell::Shell&) {}

}  // namespace games::mulvex
