/*
 * Installs the shell's run_game hook, which plays games in an endless loop, sharing one QuelpadRun
 * across every game.
 */
#include "games/quelpad/game.h"

#include <memory>

#include "games/quelpad/turn_loop.h"

namespace games::quelpad {

void InstallGame(shell::Shell& shell) {
  auto run = std::make_shared<QuelpadRun>();
  shell.run_game = [run](shell::Shell& s) {
    for (;;) PlayQuelpadGame(s, *run);
  };
}

}  // namespace games::quelpad
