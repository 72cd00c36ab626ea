/*
 * Starts the shell with the program found as plindrow and installs this game.
 */
#include "games/plindrow/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("plindrow"),
                        games::plindrow::InstallGame);
}
