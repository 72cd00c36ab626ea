/*
 * Gives the shell a hook that plays Tobrek games back to back on one shared run state.
 */
#include "games/tobrek/game.h"

#include <memory>

#include "games/tobrek/turn_loop.h"

namespace games::tobrek {

void InstallGame(shell::Shell& shell) {
  auto run = std::make_shared<TobrekRun>();
  shell.run_game = [run](shell::Shell& s) {
    for (;;) PlayTobrekGame(s, *run);
  };
}

}  // namespace games::tobrek
