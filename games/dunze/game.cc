#include "games/dunze/game.h"

#include "games/dunze/computer_record.h"
#include "games/dunze/turn_loop.h"

namespace games::dunze {

void InstallGame(shell::Shell& shell) {
  shell.after_login = EnsureComputerRecord;
  shell.reset_all_scores = ResetAllScores;
  shell.run_game = [](shell::Shell& s) {
    for (;;) PlayDunzeGame(s);
  };
}

}  // namespace games::dunze
