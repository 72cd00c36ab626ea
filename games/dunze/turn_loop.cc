#include "games/dunze/turn_loop.h"

#include "games/dunze/computer.h"
#include "games/dunze/play_screen.h"
#include "games/dunze/popups.h"
#include "games/dunze/screen_items.h"
#include "platform/termination.h"
#include "shell/computer_record.h"
#include "shell/in_game.h"
#include "shell/panel_view.h"
#include "shell/player_file.h"
#include "shell/score_table.h"
#include "shell/screen_primitives.h"
#include "shell/standings.h"

namespace games::dunze {
namespace {

// Shows the scores after the hand points were computed again, and the
// used-up deck once it is.
void ShowHandState(shell::Shell& shell, const DunzeHand& hand) {
  ShowDunzeScores(shell, hand);
  if (hand.deck_empty) ShowEmptyDeck(shell);
}

// Settles an ended hand: its pop-up, the player's total stored, the
// computer's points added to its record; a draw stores nothing.
void SettleAndStore(shell::Shell& shell, DunzeHand& hand) {
  const Settlement settlement = SettleHand(hand);
  ShowHandResult(shell, settlement);
  if (!settlement.store) return;
  StoreHandPoints(shell, settlement);
  ShowDunzeScores(shell, hand);
}

// Ends a hand that a complete rack won: the computer's rack face up, the
// prompt area cleared, the hand settled.
void EndByCompleteRack(shell::Shell& shell, DunzeHand& hand) {
  RevealComputerRack(shell, hand.computer_rack);
  ClearDunzePrompt(shell);
  SettleAndStore(shell, hand);
}

// The Scores key: the standings while competing, else the top players; then
// the play screen again. A negative competition setting shows neither.
void ShowScores(shell::Shell& shell, const DunzeHand& hand) {
  if (shell.competition == shell::Competition::kOnNegative) return;
  if (shell.competition == shell::Competition::kOn) {
    shell::UpdateStandingsFile(shell);
    shell::ShowStandings(shell);
  } else {
    shell::SaveScoreTable(shell, shell::ScoreUpdate::kListOnly);
    shell::ShowTopPlayers(shell);
  }
  RedrawDunzeScreen(shell, hand);
}

// A confirmed quit costs both hands' points and ends the program; the
// computer's record keeps what it has.
void QuitHand(shell::Shell& shell, const DunzeHand& hand) {
  const int loss = QuitLoss(hand);
  if (!AskQuitHand(shell, loss)) return;
  shell::ShowFinalScoresAndExit(shell, -loss);
}

// The player's take or draw; returns false when the answer was no move.
bool PlayerMove(shell::Shell& shell, DunzeHand& hand) {
  switch (ParseMove(ReadMove(shell, !hand.deck_empty))) {
    case Move::kTake:
      TakeDiscard(hand, Side::kPlayer, ReadTakeSlot(shell));
      ShowPlayerRack(shell, hand.player_rack);
      ShowDiscardTop(shell, hand);
      return true;
    case Move::kDraw: {
      if (hand.deck_empty) return false;
      const int slot = ReadDrawnCardChoice(shell, DrawCard(hand));
      if (slot == 0) {
        DiscardDrawnCard(hand);
      } else {
        KeepDrawnCard(hand, Side::kPlayer, slot);
      }
      CoverCard(shell, kDeckCardTop);
      ShowDiscardTop(shell, hand);
      return true;
    }
    case Move::kQuit:
      if (hand.deck_empty) {
        EndHandByPoints(hand);
        ShowDunzeScores(shell, hand);
        SettleAndStore(shell, hand);
        return false;
      }
      QuitHand(shell, hand);
      return false;
    case Move::kHelp:
      shell::RunInGameHelp(shell);
      return false;
    case Move::kScores:
      ShowScores(shell, hand);
      return false;
    case Move::kNone:
      break;
  }
  return false;
}

// Plays the turns of a dealt hand until it ends by a complete rack or by
// points; a confirmed quit ends the program inside.
void PlayTurns(shell::Shell& shell, DunzeHand& hand) {
  while (!hand.hand_over) {
    if (CheckDeckEmpty(hand)) ShowEmptyDeck(shell);
    ShowDunzeGameCounter(shell);
    if (!PlayerMove(shell, hand)) continue;

    ShowPlayerRack(shell, hand.player_rack);
    const bool player_done = FinishMove(hand, Side::kPlayer);
    ShowDunzeScores(shell, hand);
    if (player_done) {
      EndByCompleteRack(shell, hand);
      return;
    }
    if (ComputerTurn(hand) == ComputerMove::kKeptDrawn) {
      CoverCard(shell, kDeckCardTop);
    }
    ShowDiscardTop(shell, hand);
    const bool computer_done = FinishMove(hand, Side::kComputer);
    ShowHandState(shell, hand);
    if (computer_done) {
      EndByCompleteRack(shell, hand);
      return;
    }
  }
}

}  // namespace

void StoreHandPoints(shell::Shell& shell, const Settlement& settlement) {
  try {
    shell::StoreGamePoints(shell, settlement.player_points,
                           /*offer_extra=*/false);
  } catch (platform::Terminated& terminated) {
    // The computer's points of the hand are decided too.
    shell::AddComputerPointsAtTheEnd(shell, settlement.computer_points,
                                     terminated);
    throw;
  }
  shell::AddComputerPoints(shell, settlement.computer_points);
}

void PlayDunzeGame(shell::Shell& shell) {
  shell::CountPlayerGame(shell);
  DunzeHand hand;
  StartHand(hand, shell.random());
  RedrawDunzeScreen(shell, hand);
  PlayTurns(shell, hand);
  shell::OfferNextGame(shell);
}

void ResetAllScores(shell::Shell& shell) {
  if (shell::MakePanelView(shell).competing) return;
  if (!shell::DeletePlayerFile(shell)) return;
  // The program starts again with a fresh shell: no total carries over.
  shell::RestartProgram(shell);
}

}  // namespace games::dunze
