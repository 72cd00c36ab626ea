#include "games/vashmor/turn_loop.h"

#include <string>

#include "games/vashmor/play_screen.h"
#include "games/vashmor/popups.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/score_table.h"

namespace games::vashmor {
namespace {

// Asks for the second box until one is given, then settles the turn on the
// screen. Returns whether the board is cleared (the guess must follow).
bool PlaySecondBox(shell::Shell& shell, VashmorState& state) {
  for (;;) {
    const SecondChoice choice =
        ChooseSecondBox(state, ReadSecondBox(shell, state.board));
    if (choice == SecondChoice::kChosen) break;
    if (choice == SecondChoice::kInvalid) {
      VashmorPopup(shell, VashmorMessage::kInvalidChoice);
    }
  }
  ShowBoxPrize(shell, state.board, state.second_box);
  shell.console.Pause(1000);
  const TurnResult result = SettleTurn(state);
  if (result == TurnResult::kMiss) {
    HideBoxPrizes(shell, state.first_box, state.second_box);
    return false;
  }
  UncoverBox(shell, state.board, state.first_box);
  UncoverBox(shell, state.board, state.second_box);
  return result == TurnResult::kBoardCleared;
}

// Plays turns until the guess box is due; a confirmed quit ends the program.
void PlayTurnsUntilGuess(shell::Shell& shell, VashmorState& state) {
  for (;;) {
    ShowVashmorStatus(shell, state.game_score);
    switch (ChooseFirstBox(state, ReadFirstBox(shell, state.board))) {
      case FirstChoice::kAskAgain:
        break;
      case FirstChoice::kScores:
        shell::ShowScoresFromGame(shell);
        RedrawVashmorScreen(shell, state.board);
        break;
      case FirstChoice::kHelp:
        RunVashmorHelp(shell, state.board);
        break;
      case FirstChoice::kQuit:
        if (shell::ConfirmQuit(shell)) {
          QuitGame(state);
          shell::ShowFinalScoresAndExit(shell);
        }
        break;
      case FirstChoice::kInvalid:
        VashmorPopup(shell, VashmorMessage::kInvalidChoice);
        break;
      case FirstChoice::kChosen:
        ShowBoxPrize(shell, state.board, state.first_box);
        if (PlaySecondBox(shell, state)) return;
        break;
      case FirstChoice::kSolve:
      case FirstChoice::kLastBox:
        return;
    }
  }
}

}  // namespace

void RunVashmorHelp(shell::Shell& shell, const VashmorBoard& board) {
  // The instructions end with the ten digit shapes, drawn on the screen.
  const std::string item = shell::ShowHelpMenu(shell);
  if (shell::RunInGameHelpItem(shell, item) &&
      item == shell::kHelpInstructions) {
    ShowDigitSamples(shell);
    RedrawVashmorScreen(shell, board);
  }
}

bool SolvePuzzleDialog(shell::Shell& shell, VashmorState& state) {
  for (;;) {
    const Guess guess = AskForGuess(shell);
    switch (PlayGuess(state, guess.cancelled, guess.text)) {
      case GuessResult::kCancelled:
        return false;
      case GuessResult::kQuitProgram:
        shell::ShowFinalScoresAndExit(shell);
      case GuessResult::kCorrect:
        RevealAllBoxes(shell, state.board);
        VashmorPopup(shell, VashmorMessage::kCorrectGuess);
        return true;
      case GuessResult::kWrong:
        VashmorPopup(shell, VashmorMessage::kWrongGuess);
        return false;
      case GuessResult::kWrongAgain:
        VashmorPopup(shell, VashmorMessage::kWrongGuess);
        break;
    }
  }
}

void FinishVashmorGame(shell::Shell& shell, VashmorState& state) {
  ClearPromptRows(shell);
  // The offer comes first; its points are stored with the game's in one
  // update. The play screen is drawn again whether or not an extra-points
  // game covered it, which also closes the boxes the guess uncovered.
  shell::StoreGamePoints(shell, state.game_score, /*offer_extra=*/true);
  state.game_score = 0;
  RedrawVashmorScreen(shell, state.board);
  state.puzzle_solved = 0;
  ShowVashmorStatus(shell, state.game_score);
  shell::OfferNextGame(shell);
}

void PlayVashmorGame(shell::Shell& shell, VashmorState& state) {
  state.game_score = 0;
  state.must_solve = 0;
  const bool first_game = shell::CountPlayerGame(shell) == 1;
  StartGame(state, shell.random());
  // After a Yes to another game the last screen still stands; the new board
  // is drawn over the old one.
  if (first_game) DrawVashmorScreen(shell);
  DrawBoard(shell, state.board);
  for (;;) {
    PlayTurnsUntilGuess(shell, state);
    if (SolvePuzzleDialog(shell, state)) break;
  }
  FinishVashmorGame(shell, state);
}

}  // namespace games::vashmor
