#include "tests/support/test_game.h"

#include "shell/hot_input.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/screen_primitives.h"

namespace testing_support {
namespace {

void DrawPlayScreen(shell::Shell& shell) {
  shell.screen().SetColours(7, 0);
  shell.screen().Clear();
  shell.screen_text = kTestGameTitle;
  shell::PrintTextAt(shell, 15, 1, 1, 0, true);
  shell.screen_text = "[W]in  [L]ose  [H]elp  [S]cores  [Q]uit";
  shell::PrintTextAt(shell, 14, 0, 24, 1);
}

// Plays one game; returns its points.
int PlayOneGame(shell::Shell& shell, int points) {
  DrawPlayScreen(shell);
  for (;;) {
    shell.hot_spot_mode = shell::kGameBoardSet;
    shell::GetHotInput(shell, 1, 15, 0, 22, 1, false, "WLHSQ");
    const std::string& key = shell.key_result;
    if (key == "W") return points;
    if (key == "L") return -points;
    if (key == "H") {
      shell::RunInGameHelp(shell);
    } else if (key == "S") {
      shell::ShowScoresFromGame(shell);
      DrawPlayScreen(shell);
    } else if (key == "Q" && shell::ConfirmQuit(shell) == 1) {
      shell::ShowFinalScoresAndExit(shell);
    }
  }
}

}  // namespace

void InstallTestGame(shell::Shell& shell, int points) {
  using O = shell::HotSpot::Outcome;
  shell.hot_spots.Register(shell::kGameBoardSet,
                           {{24, 24, 1, 5, O::kResult, "W"},
                            {24, 24, 8, 14, O::kResult, "L"},
                            {24, 24, 17, 23, O::kResult, "H"},
                            {24, 24, 26, 34, O::kResult, "S"},
                            {24, 24, 37, 43, O::kResult, "Q"}});
  shell.run_game = [points](shell::Shell& s) {
    for (;;) {
      s.state.points_delta = 0;
      shell::CountPlayerGame(s);
      const int won = PlayOneGame(s, points);
      if (s.params.score_routine == shell::ScoreRoutine::kSaveScoreTable) {
        s.state.player_total += won;
      } else {
        s.state.points_delta = won;
      }
      shell::StoreGamePoints(s, won > 0);
      shell::OfferNextGame(s);
    }
  };
}

}  // namespace testing_support
