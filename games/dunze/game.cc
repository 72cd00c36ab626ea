#include "games/dunze/game.h"

#include "games/dunze/turn_loop.h"
#include "shell/computer_record.h"
#include "shell/in_game.h"

namespace games::dunze {
namespace {

// The step after the log-in: the computer's record, made once.
void AfterLogin(shell::Shell& shell) { shell::EnsureComputerRecord(shell); }

}  // namespace

void InstallGame(shell::Shell& shell) {
  shell.after_login = AfterLogin;
  shell.reset_all_scores = ResetAllScores;
  shell.run_game = [](shell::Shell& s) {
    for (;;) PlayDunzeGame(s);
  };
}

}  // namespace games::dunze
