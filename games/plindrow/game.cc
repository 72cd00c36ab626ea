#include "games/plindrow/game.h"

namespace games::plindrow {

void InstallGame(shell::Shell&) {}

}  // namespace games::plindrow
