/*
 * Hands the shell the veltrune program and this game's install routine to run.
 */
#include "games/veltrune/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("veltrune"),
                        games::veltrune::InstallGame);
}
