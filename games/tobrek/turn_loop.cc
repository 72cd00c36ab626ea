#include "games/tobrek/turn_loop.h"

#include "games/tobrek/play_screen.h"
#include "games/tobrek/popups.h"
#include "shell/in_game.h"
#include "shell/panel_view.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/startup.h"

namespace games::tobrek {
namespace {

// Shows the message of a refused entry.
void ReportRefusal(shell::Shell& shell, const EntryResult& result,
                   bool bonus_round) {
  switch (result.verdict) {
    case Verdict::kNotEqual:
      TobrekPopup(shell, TobrekMessage::kSumNotDiceTotal);
      break;
    case Verdict::kInvalidNumber:
      TobrekPopup(shell,
                  bonus_round ? TobrekMessage::kBonusInvalidNumber
                              : TobrekMessage::kInvalidNumber,
                  std::string(1, result.character));
      break;
    case Verdict::kDuplicate:
      TobrekPopup(shell, TobrekMessage::kDuplicateNumber);
      break;
    default:
      break;
  }
}

// Puts the whole play screen back after something covered it.
void RedrawPlayScreen(shell::Shell& shell, const TobrekState& state,
                      bool labels_only = false) {
  DrawTobrekScreen(shell, labels_only);
  ShowTobrekStatus(shell, state.game_score);
  DrawNumberRows(shell, state.number_board);
}

void PlayBonusRound(shell::Shell& shell, TobrekState& state) {
  ClearPlayAreas(shell);
  ShowBonusHeading(shell);  // pauses a second itself
  const bool competing = shell::MakePanelView(shell).competing;
  EntryResult result;
  do {
    Roll(state, shell.random());
    ShowBonusRoll(shell, BonusPoints(state), state.bonus_board,
                  state.dice_total);
    for (;;) {
      result = PlayBonusEntry(state, ReadBonusEntry(shell, state.bonus_board),
                              competing);
      if (result.outcome == Outcome::kRefused) {
        ReportRefusal(shell, result, /*bonus_round=*/true);
        DrawBottomBar(shell);
      } else if (result.outcome != Outcome::kIgnored) {
        break;
      }
    }
  } while (result.outcome == Outcome::kAccepted);
}

// Offers the roll at the prompt until an entry is more than a look at the
// scores, the help or a quit not confirmed; those come back to the prompt
// with the same roll and without a new pass, which would draw the bottom bar
// over the frame the scores' redraw put back.
EntryResult ReadRollEntry(shell::Shell& shell, TobrekState& state) {
  for (;;) {
    ShowRollStatus(shell, state.insurance_markers, state.dice_total);
    const EntryResult result =
        PlayEntry(state, ReadTobrekEntry(shell, state.number_board));
    switch (result.outcome) {
      case Outcome::kConfirmQuit:
        if (shell::ConfirmQuit(shell)) {
          shell::UpdateScoreTable(shell, 0, shell::ScoreUpdate::kListOnly);
          shell::ShowScoreListsAndExit(shell);
        }
        break;
      case Outcome::kScores:
        shell::ShowScoresFromGame(shell);
        RedrawPlayScreen(shell, state);
        break;
      case Outcome::kHelp:
        shell::RunInGameHelp(shell);
        break;
      default:
        return result;
    }
  }
}

// Plays the rolls of one game until it ends (a quit ends the program).
void PlayRolls(shell::Shell& shell, TobrekState& state) {
  while (BeginMainPass(state, shell.random())) {
    ShowTobrekStatus(shell, state.game_score);
    DrawBottomBar(shell);
    DrawNumberRows(shell, state.number_board);
    const EntryResult result = ReadRollEntry(shell, state);
    switch (result.outcome) {
      case Outcome::kRefused:
        ReportRefusal(shell, result, /*bonus_round=*/false);
        break;
      case Outcome::kQuitRefused:
        TobrekPopup(shell, TobrekMessage::kQuitOnlyAtStart);
        break;
      case Outcome::kBonusRound:
        if (result.markers_paid > 0) {
          TobrekPopup(shell, TobrekMessage::kMarkersPaid,
                      AmountText(result.markers_paid));
        }
        PlayBonusRound(shell, state);
        return;
      case Outcome::kGameOver:
        return;
      case Outcome::kAccepted:
      case Outcome::kMarkerSpent:
      case Outcome::kIgnored:
      case Outcome::kConfirmQuit:  // answered at the prompt
      case Outcome::kScores:
      case Outcome::kHelp:
        break;
    }
  }
}

}  // namespace

bool LoadPointDeductions(shell::Shell& shell, TobrekRun& run) {
  const LoadedDeductions loaded =
      ReadPointDeductions(shell::ConfigLines(shell));
  run.deductions = loaded.table;
  if (loaded.defaults_used) ShowInvalidDeductionsNotice(shell);
  return loaded.defaults_used;
}

double PointDeduction(shell::Shell& shell, const TobrekRun& run) {
  return -DeductionFor(run.deductions,
                       shell::MakePanelView(shell).player_total);
}

void FinishTobrekGame(shell::Shell& shell, TobrekRun& run) {
  TobrekState& state = run.state;
  ScoreFinishedGame(state);
  const bool won = state.game_score > 0;
  double points = state.game_score;
  if (!won) {
    TobrekPopup(shell, TobrekMessage::kNoScore);
    DrawBottomBar(shell);
    points = PointDeduction(shell, run);
  } else {
    TobrekPopup(shell, TobrekMessage::kGameWon, AmountText(state.game_score));
    DrawBottomBar(shell);
    if (state.bonus_reached_flag != 0) {
      state.bonus_reached_flag = 0;
      ClearPlayAreas(shell);
      RedrawPlayScreen(shell, state, /*labels_only=*/true);
    }
  }
  // Stores the points, then after a win offers the extra-points game and
  // stores its points in a second call.
  if (shell::StoreGamePoints(shell, points, won)) {
    RedrawPlayScreen(shell, state);
  }
  state.game_score = 0;
  ShowTobrekStatus(shell, state.game_score);
  shell::OfferNextGame(shell);
}

void PlayTobrekGame(shell::Shell& shell, TobrekRun& run) {
  TobrekState& state = run.state;
  state.game_score = 0;
  state.bonus_reached_flag = 0;
  const bool first_game = shell::CountPlayerGame(shell) == 1;
  // After a Yes to another game the last board stays and the new one is
  // drawn over it; the invalid-deductions notice clears the screen, so the
  // play screen is then drawn whole again.
  const bool notice_shown = LoadPointDeductions(shell, run);
  if (first_game || notice_shown) DrawTobrekScreen(shell);
  ShowTobrekStatus(shell, state.game_score);
  StartGame(state, shell.random().Next());
  PlayRolls(shell, state);
  FinishTobrekGame(shell, run);
}

}  // namespace games::tobrek
