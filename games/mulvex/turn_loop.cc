#include "games/mulvex/turn_loop.h"

#include <optional>
#include <string>

#include "games/mulvex/computer.h"
#include "games/mulvex/play_screen.h"
#include "games/mulvex/popups.h"
#include "shell/in_game.h"
#include "shell/panel_view.h"
#include "shell/player_file.h"
#include "shell/score_table.h"

namespace games::mulvex {
namespace {

// How much is drawn again before the player's prompt: the hand, the table
// and the prompt (level A), the table and the prompt (level B), or the
// prompt alone (level C).
enum class Redraw { kHand, kBoard, kPrompt };

// Asks the suit of the eight in `slot` until it is answered or cancelled.
TurnResult AskSuit(shell::Shell& shell, MulvexState& state, int slot) {
  TurnResult result{Outcome::kAskSuit, slot};
  while (result.outcome == Outcome::kAskSuit) {
    result = AnswerSuit(state, slot, ReadSuitKey(shell));
  }
  return result;
}

// The quit question; a Yes costs the points it shows and ends the run.
void OfferQuit(shell::Shell& shell) {
  const double loss = QuitLoss(shell::MakePanelView(shell).player_total);
  if (!AskQuitGame(shell, shell::SetScreenTextNumber(loss, 0))) return;
  shell::ShowFinalScoresAndExit(shell, -loss);
}

// The computer's turn; returns the winner when it ended the hand.
std::optional<Side> PlayComputersTurn(shell::Shell& shell, MulvexState& state) {
  MulvexPopup(shell, MulvexMessage::kComputersTurn);
  const ComputerOutcome outcome = TakeComputerTurn(state);
  ShowComputerCount(shell, static_cast<int>(state.computer_hand.size()));
  ShowDeckCount(shell, CardsLeft(state));
  switch (outcome) {
    case ComputerOutcome::kWon:
      DrawDiscardPile(shell, state.top_card);
      return Side::kComputer;
    case ComputerOutcome::kLost:
      return Side::kPlayer;
    case ComputerOutcome::kLaid:
    case ComputerOutcome::kPassed:
      break;
  }
  return std::nullopt;
}

// Plays the turns of a hand until one side has won it.
Side PlayHand(shell::Shell& shell, MulvexState& state) {
  Redraw redraw = Redraw::kHand;
  for (;;) {
    if (redraw == Redraw::kHand) {
      SortPlayerHand(state);
      DrawPlayerHand(shell, state.player_hand);
    }
    if (redraw != Redraw::kPrompt) DrawTable(shell, state);
    redraw = Redraw::kPrompt;

    TurnResult result =
        PlayKey(state, ReadPlayKey(shell, state.drew_this_turn));
    if (result.outcome == Outcome::kAskSuit) {
      result = AskSuit(shell, state, result.slot);
    }
    switch (result.outcome) {
      case Outcome::kQuit:
        OfferQuit(shell);
        redraw = Redraw::kBoard;
        break;
      case Outcome::kHelp:
        shell::RunInGameHelp(shell);
        redraw = Redraw::kHand;
        break;
      case Outcome::kScores:
        shell::ShowScoresFromGame(shell);
        DrawMulvexScreen(shell);
        redraw = Redraw::kHand;
        break;
      case Outcome::kDrawRefused:
        MulvexPopup(shell, MulvexMessage::kDrawRefused);
        break;
      case Outcome::kPassRefused:
        MulvexPopup(shell, MulvexMessage::kPassRefused);
        break;
      case Outcome::kDrew:
        ShowDeckCount(shell, CardsLeft(state));
        redraw = Redraw::kHand;
        break;
      case Outcome::kSuitCancelled:
        redraw = Redraw::kHand;
        break;
      case Outcome::kPlayerLost:
        return Side::kComputer;
      case Outcome::kPlayerWon:
        DrawDiscardPile(shell, state.top_card);
        DrawPlayerHand(shell, state.player_hand);
        return Side::kPlayer;
      case Outcome::kLaid:
      case Outcome::kPassed:
        DrawDiscardPile(shell, state.top_card);
        DrawPlayerHand(shell, state.player_hand);
        if (const std::optional<Side> winner =
                PlayComputersTurn(shell, state)) {
          return *winner;
        }
        redraw = Redraw::kBoard;
        break;
      case Outcome::kIgnored:
      case Outcome::kAskSuit:
        break;
    }
  }
}

}  // namespace

void FinishMulvexHand(shell::Shell& shell, const MulvexState& state,
                      Side winner) {
  const int points = LoserCardPoints(state, winner);
  const std::string shown = shell::SetScreenTextNumber(points, 0);
  const bool won = winner == Side::kPlayer;
  MulvexPopup(shell,
              won ? MulvexMessage::kPlayerWins : MulvexMessage::kPlayerLoses,
              shown);
  shell::StoreGamePoints(shell, HandPoints(winner, points),
                         /*offer_extra=*/false);
  if (won) ClearHandArea(shell);
  ShowMulvexTotal(shell);
  // When the month's allowance is used up the run ends without the
  // question, and the prompt stays as it was.
  if (!shell::PlayLimitReached(shell)) ClearPromptRow(shell);
  shell::OfferNextGame(shell);
}

void PlayMulvexGame(shell::Shell& shell, MulvexState& state) {
  const bool first_game = shell::CountPlayerGame(shell) == 1;
  state.drew_this_turn = 0;
  // A replayed game keeps the screen as the last one left it.
  if (first_game) DrawMulvexScreen(shell);
  DealHand(state, BuildShuffledDeck(shell.random()));
  const Side winner = PlayHand(shell, state);
  FinishMulvexHand(shell, state, winner);
}

}  // namespace games::mulvex
