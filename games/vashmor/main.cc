/*
 * Runs the vashmor program through the shell, installing this game.
 */
#include "games/vashmor/game.h"
#include "shell/run.h"

int main() {
  return shell::RunMain(shell::FindProgram("vashmor"),
                        games::vashmor::InstallGame);
}
