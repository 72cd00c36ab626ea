/*
 * InstallTestGame sets the shell's run_game to a loop that counts each game, plays it, optionally
 * shows a result pop-up, stores the points and offers the next game. Each game draws its play
 * screen from one item list and builds its hot spots from the same list, so clicks and typed keys
 * give the same answers.
 */
#include "tests/support/test_game.h"

#include "shell/hot_input.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/screen_items.h"
#include "shell/screen_primitives.h"

namespace testing_support {
namespace {

// The play screen: a title and one row of buttons, each answering its letter.
std::vector<shell::ScreenItem> PlayScreenItems() {
  using shell::ResultClick;
  return {{.row = 1,
           .col = shell::kCentred,
           .text = kTestGameTitle,
           .fg = 15,
           .bg = 1},
          {.row = 24,
           .col = 1,
           .text = "[W]in  ",
           .fg = 14,
           .click = ResultClick("W", 0, 5)},
          {.row = 24,
           .col = 8,
           .text = "[L]ose  ",
           .fg = 14,
           .click = ResultClick("L", 0, 7)},
          {.row = 24,
           .col = 17,
           .text = "[H]elp  ",
           .fg = 14,
           .click = ResultClick("H", 0, 7)},
          {.row = 24,
           .col = 26,
           .text = "[S]cores  ",
           .fg = 14,
           .click = ResultClick("S", 0, 9)},
          {.row = 24,
           .col = 37,
           .text = "[Q]uit",
           .fg = 14,
           .click = ResultClick("Q", 0, 7)}};
}

void DrawPlayScreen(shell::Shell& shell) {
  shell.screen().SetColours(7, 0);
  shell.screen().Clear();
  shell::DrawItems(shell, PlayScreenItems());
}

// Plays one game; returns its points.
int PlayOneGame(shell::Shell& shell, int points) {
  DrawPlayScreen(shell);
  // Built from the same items as the drawn screen, so a click on a button answers with its letter.
  const shell::HotSpotSet spots = shell::SpotsOf(PlayScreenItems());
  for (;;) {
    const std::string key = shell::GetHotInput(
        shell, spots,
        {.row = 22, .col = 1, .max_length = 1, .instant_keys = "WLHSQ"});
    // Only W and L end a game. No redraw follows help here, scores redraws the screen, and Q acts
    // only when the quit is confirmed; otherwise the wait repeats.
    if (key == "W") return points;
    if (key == "L") return -points;
    if (key == "H") {
      shell::RunInGameHelp(shell);
    } else if (key == "S") {
      shell::ShowScoresFromGame(shell);
      DrawPlayScreen(shell);
    } else if (key == "Q" && shell::ConfirmQuit(shell)) {
      shell::ShowFinalScoresAndExit(shell);
    }
  }
}

}  // namespace

void InstallTestGame(shell::Shell& shell, int points, bool result_popup) {
  // points and result_popup are captured by value, so the closure keeps them after this call
  // returns; the loop itself has no exit.
  shell.run_game = [points, result_popup](shell::Shell& s) {
    for (;;) {
      // Each game is counted before it is played.
      shell::CountPlayerGame(s);
      const int won = PlayOneGame(s, points);
      if (result_popup) {
        shell::ShowPopupBox(
            s, std::nullopt, shell::PopupFrame{7, 12, 13, 47, 12},
            {{10, 16, kTestGameResult, 15, {}}}, kTestGameResultMs);
      }
      // An extra-points game takes over the screen; the game's own comes
      // back under the question of another game.
      if (shell::StoreGamePoints(s, won, won > 0)) DrawPlayScreen(s);
      shell::OfferNextGame(s);
    }
  };
}

}  // namespace testing_support
