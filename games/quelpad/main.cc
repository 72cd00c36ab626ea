/*
 * Starts the program registered as quelpad, with Quelpad's game installed.
 */
#include "games/quelpad/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("quelpad"),
                        games::quelpad::InstallGame);
}
