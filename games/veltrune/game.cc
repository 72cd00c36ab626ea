#include "games/veltrune/game.h"

#include <memory>

#include "games/veltrune/turn_loop.h"

namespace games::veltrune {

void InstallGame(shell::Shell& shell) {
  auto run = std::make_shared<VeltruneRun>();
  // The index is read once, while the program starts.
  LoadVeltruneDictionary(shell, *run);
  shell.run_game = [run](shell::Shell& s) {
    for (;;) PlayVeltruneGame(s, *run);
  };
}

}  // namespace games::veltrune
