#include "games/plindrow/game.h"

#include <memory>

#include "games/plindrow/turn_loop.h"

namespace games::plindrow {

void InstallGame(shell::Shell& shell) {
  // One state, held by the lambda, is carried over from each game to the next. The loop never
  // returns, so the run ends inside a game.
  auto state = std::make_shared<PlindrowState>();
  shell.run_game = [state](shell::Shell& s) {
    for (;;) PlayPlindrowGame(s, *state);
  };
}

}  // namespace games::plindrow
