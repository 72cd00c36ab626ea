/*
 * Hands the shell's RunMain the program found under "dunze" and the game's installer, and returns
 * its result.
 */
#include "games/dunze/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("dunze"), games::dunze::InstallGame);
}
