#include "games/dunze/game.h"

namespace games::dunze {

void InstallGame(shell::Shell&) {}

}  // namespace games::dunze
