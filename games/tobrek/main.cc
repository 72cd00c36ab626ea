/*
 * Starts the tobrek program through the shell with this game installed.
 */
#include "games/tobrek/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("tobrek"),
                        games::tobrek::InstallGame);
}
