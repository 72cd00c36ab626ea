/*
 * Installs the shell's run_game hook, which plays Mulvex games one after another, without end, on
 * one state that is kept between games.
 */
#include "games/mulvex/game.h"

#include <memory>

#include "games/mulvex/turn_loop.h"

namespace games::mulvex {

void InstallGame(shell::Shell& shell) {
  auto state = std::make_shared<MulvexState>();
  shell.run_game = [state](shell::Shell& s) {
    for (;;) PlayMulvexGame(s, *state);
  };
}

}  // namespace games::mulvex
