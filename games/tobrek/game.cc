#include "games/tobrek/game.h"

#include <memory>

#include "games/tobrek/hot_spots.h"
#include "games/tobrek/turn_loop.h"

namespace games::tobrek {

void InstallGame(shell::Shell& shell) {
  RegisterTobrekHotSpots(shell, kBoardLayouts[0]);
  auto run = std::make_shared<TobrekRun>();
  shell.run_game = [run](shell::Shell& s) {
    for (;;) PlayTobrekGame(s, *run);
  };
}

}  // namespace games::tobrek
