#include "games/vashmor/game.h"

namespace games::vashmor {

void InstallGame(shell::Shell&) {}

}  // namespace games::vashmor
