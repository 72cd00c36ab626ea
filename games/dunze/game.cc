#include "games/dunze/game.h"

#include "games/dunze/computer_record.h"
#include "games/dunze/turn_loop.h"
#include "platform/dialogs.h"
#include "shell/in_game.h"
#include "shell/records.h"

namespace games::dunze {
namespace {

// The step after the log-in. A person logged in under the computer's name
// would share its record, their points mixed with the computer's: the name
// is refused as the log-in refuses a name, and the title screen comes back.
void AfterLogin(shell::Shell& shell) {
  if (shell::NameKey(shell.current_player) == kComputerPlayerName) {
    shell.console.BringToFront();
    platform::ConsoleMessageBox(
        shell.console,
        "Some part of the player name you entered contains words that are not "
        "acceptable! Please try again soon!",
        0, "Invalid Player Name", 0);
    shell::RestartProgram(shell);
  }
  EnsureComputerRecord(shell);
}

}  // namespace

void InstallGame(shell::Shell& shell) {
  shell.after_login = AfterLogin;
  shell.reset_all_scores = ResetAllScores;
  shell.run_game = [](shell::Shell& s) {
    for (;;) PlayDunzeGame(s);
  };
}

}  // namespace games::dunze
