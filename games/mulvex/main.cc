/*
 * Runs the shell's program "mulvex" with the Mulvex game installed.
 */
#include "games/mulvex/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("mulvex"),
                        games::mulvex::InstallGame);
}
