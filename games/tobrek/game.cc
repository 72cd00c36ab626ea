#include "games/tobrek/game.h"

namespace games::tobrek {

void InstallGame(shell::Shell&) {}

}  // namespace games::tobrek
