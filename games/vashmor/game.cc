/*
 * Gives the shell a game hook that plays Vashmor games back to back, sharing one state object.
 */
#include "games/vashmor/game.h"

#include <memory>

#include "games/vashmor/turn_loop.h"

namespace games::vashmor {

void InstallGame(shell::Shell& shell) {
  auto state = std::make_shared<VashmorState>();
  // The lambda holds the shared state, so it outlives this call and carries over from game to
  // game.
  shell.run_game = [state](shell::Shell& s) {
    for (;;) PlayVashmorGame(s, *state);
  };
}

}  // namespace games::vashmor
