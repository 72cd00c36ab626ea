#include "games/plindrow/turn_loop.h"

#include <string>

#include "games/plindrow/play_screen.h"
#include "games/plindrow/popups.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/score_table.h"

namespace games::plindrow {
namespace {

// Turns the next stock card and shows it, or says that the stock is used up.
void DrawStockCard(shell::Shell& shell, PlindrowState& state) {
  if (TurnStockCard(state) == StockTurn::kStockUsedUp) {
    PlindrowPopup(shell, PlindrowMessage::kStockUsedUp);
    return;
  }
  ShowDeckLeft(shell, state);
  DrawDiscard(shell, state);
}

// Moves the lowest card of a column, or says why it cannot go.
void PlayColumn(shell::Shell& shell, PlindrowState& state, int column) {
  const MoveResult result = PlayFromColumn(state, column);
  switch (result.verdict) {
    case Verdict::kMoved:
      ShadePlayedCard(shell, column, result.depth);
      DrawDiscard(shell, state);
      break;
    case Verdict::kEmptyColumn:
      PlindrowPopup(shell, PlindrowMessage::kEmptyColumn);
      break;
    case Verdict::kKingOnDiscard:
      PlindrowPopup(shell, PlindrowMessage::kKingOnDiscard);
      break;
    case Verdict::kNotNeighbour:
      PlindrowPopup(shell, PlindrowMessage::kNotNeighbour);
      break;
    case Verdict::kNoSuchColumn:
      break;
  }
}

// Reads entries until one means something; a Yes to the quit question ends
// the program without crediting the game.
Entry ReadEntry(shell::Shell& shell) {
  for (;;) {
    const Entry entry = ParseEntry(ReadPlindrowEntry(shell));
    if (entry.action == Action::kQuit) {
      if (shell::ConfirmQuit(shell)) shell::ShowFinalScoresAndExit(shell);
    } else if (entry.action != Action::kNone) {
      return entry;
    }
    ClearEcho(shell);
  }
}

// Plays the turns of a game until it ends by itself.
void PlayTurns(shell::Shell& shell, PlindrowState& state) {
  for (;;) {
    switch (BeginTurn(state)) {
      case TurnStart::kAllCleared:
        PlindrowPopup(shell, PlindrowMessage::kAllCleared);
        return;
      case TurnStart::kNoMovesLeft:
        PlindrowPopup(shell, PlindrowMessage::kNoMovesLeft);
        return;
      case TurnStart::kPlay:
        break;
    }
    DrawTurnPanel(shell, state.game_score);
    const Entry entry = ReadEntry(shell);
    switch (entry.action) {
      case Action::kRedraw:
        RedrawPlindrowScreen(shell, state);
        break;
      case Action::kScores:
        shell::ShowScoresFromGame(shell);
        RedrawPlindrowScreen(shell, state);
        break;
      case Action::kDrawCard:
        DrawStockCard(shell, state);
        break;
      case Action::kHelp:
        shell::RunInGameHelp(shell);
        break;
      case Action::kAbout:
        shell::RunInGameHelpItem(shell, shell::kHelpAbout);
        break;
      case Action::kInstructions:
        shell::RunInGameHelpItem(shell, shell::kHelpInstructions);
        break;
      case Action::kColumn:
        PlayColumn(shell, state, entry.column);
        break;
      case Action::kQuit:
      case Action::kNone:
        break;
    }
  }
}

}  // namespace

void FinishPlindrowGame(shell::Shell& shell, PlindrowState& state) {
  // The shell makes the extra-points offer first, every time, and stores its
  // points with the bonus and the game's. The redraw after an extra-points
  // game leaves out the turn panel, so the game's points are shown after it.
  if (shell::StoreGamePoints(shell, FinalScore(state, 0), true)) {
    RedrawPlindrowScreen(shell, state);
  }
  ShowGameScore(shell, state.game_score);
  shell::OfferNextGame(shell);
  ClearLowerPanel(shell);
}

void PlayPlindrowGame(shell::Shell& shell, PlindrowState& state) {
  StartGame(state);
  // Later games of a run draw their faces over the last game's screen.
  const bool replay = shell::CountPlayerGame(shell) > 1;
  if (!replay) DrawPlindrowScreen(shell);
  ShowPlindrowStatus(shell);
  DealGame(state, shell.random());
  if (!replay) DrawAllCardBacks(shell);
  DrawTableau(shell, state);
  DrawStockCard(shell, state);
  PlayTurns(shell, state);
  FinishPlindrowGame(shell, state);
}

}  // namespace games::plindrow
