#include "games/veltrune/game.h"

namespace games::veltrune {

void InstallGame(shell::Shell&) {}

}  // namespace games::veltrune
