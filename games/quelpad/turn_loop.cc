#include "games/quelpad/turn_loop.h"

#include "games/quelpad/play_screen.h"
#include "games/quelpad/popups.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/startup.h"
#include "shell/title_menu.h"

namespace games::quelpad {
namespace {

// Reads entries for the current roll until one is a move; a confirmed quit
// ends the program.
void PlayEntries(shell::Shell& shell, QuelpadRun& run) {
  QuelpadState& state = run.state;
  for (bool buttons_shown = false;;) {
    if (!buttons_shown) DrawSquaresButtons(shell);
    buttons_shown = true;
    switch (PlayEntry(state, ReadSquareEntry(shell))) {
      case EntryOutcome::kHelp:
        shell::RunInGameHelp(shell);
        buttons_shown = false;
        break;
      case EntryOutcome::kAbout:
        shell::RunInGameHelpItem(shell, shell::kHelpAbout);
        buttons_shown = false;
        break;
      case EntryOutcome::kScores:
        shell::ShowScoresFromGame(shell);
        RedrawQuelpadScreen(shell, state);
        buttons_shown = false;
        break;
      case EntryOutcome::kConfirmQuit:
        if (shell::ConfirmQuit(shell)) {
          ApplyQuitPenalty(state, run.settings);
          shell::ShowFinalScoresAndExit(shell, state.game_score);
        }
        buttons_shown = false;
        break;
      case EntryOutcome::kInvalid:
        ShowInvalidSquare(shell);
        break;
      case EntryOutcome::kMoved:
        ShowQuelpadStatus(shell, state);
        EraseSquare(shell, state.chosen_square);
        return;
    }
  }
}

// Rolls until the game ends; returns whether it ends with the board bonus.
bool PlayRolls(shell::Shell& shell, QuelpadRun& run) {
  QuelpadState& state = run.state;
  for (;;) {
    RollDice(state, shell.random());
    DrawDicePair(shell, state.die1, state.die2);
    ShowQuelpadStatus(shell, state);
    switch (ScanRoll(state)) {
      case RollScan::kSquareMatches:
        PlayEntries(shell, run);
        break;
      case RollScan::kExtraRollSpent:
        QuelpadPopup(shell, QuelpadMessage::kExtraRollUsed);
        break;
      case RollScan::kBoardFull:
        return true;
      case RollScan::kGameOver: {
        // The panel shows the credited columns before any penalty.
        CreditAllColumns(state);
        ShowQuelpadStatus(shell, state);
        const bool win = ApplyLowScorePenalty(state, run.settings);
        QuelpadPopup(shell, QuelpadMessage::kGameOver);
        return win;
      }
    }
  }
}

}  // namespace

void FinishQuelpadGame(shell::Shell& shell, QuelpadRun& run, bool won) {
  QuelpadState& state = run.state;
  // The game's points, then after a game without a penalty the extra-points
  // offer, whose points are stored in a second call.
  const bool shown =
      shell::StoreGamePoints(shell, state.game_score, OffersExtraPoints(state));
  state.game_score = 0;
  // A won game shows its stored points on the panel; a lost one leaves the
  // panel as the game ended.
  if (shown) {
    RedrawQuelpadScreen(shell, state);
  } else if (won) {
    ShowQuelpadStatus(shell, state);
  }
  ResetAfterGame(state);
  shell::OfferNextGame(shell);
  ClearButtonArea(shell);
  DrawDiceBlocks(shell);
}

void PlayQuelpadGame(shell::Shell& shell, QuelpadRun& run) {
  QuelpadState& state = run.state;
  const bool first_game = shell::CountPlayerGame(shell) == 1;
  state.game_score = 0;
  run.settings = ReadQuelpadSettings(shell::ConfigLines(shell));
  DealSquareNumbers(state, shell.random());
  RollAllColumnBonuses(state, shell.random());
  // A later game of the run deals its board over the last game's screen.
  if (first_game) {
    DrawQuelpadScreen(shell, state);
  } else {
    DrawSquareGrid(shell, state);
  }
  ShowQuelpadStatus(shell, state);
  const bool won = PlayRolls(shell, run);
  if (won) {
    QuelpadPopup(shell, QuelpadMessage::kWin);
    AddWinBonus(state);
  }
  FinishQuelpadGame(shell, run, won);
}

}  // namespace games::quelpad
