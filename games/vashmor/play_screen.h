// The memory game's play screen: the side panel, the status numbers, the
// board and what a turn draws on it (prizes shown and hidden, boxes
// uncovered), the turn's two prompts, the digit samples of the help and the
// guess box. Every routine draws at fixed places from plain values; the turn
// loop decides when each is called.
#ifndef GAMES_VASHMOR_PLAY_SCREEN_H_
#define GAMES_VASHMOR_PLAY_SCREEN_H_

#include <string>

#include "games/vashmor/board.h"
#include "shell/shell.h"

namespace games::vashmor {

// Clears the screen and draws the side panel, its buttons and the player
// line (no board, no numbers).
void DrawVashmorScreen(shell::Shell& shell);

// Shows the games played this month (competition mode only), the game's
// points and the player's total. A score below 0 keeps its minus sign and
// grows to the left of its field, so no digit is ever cut.
void ShowVashmorStatus(shell::Shell& shell, double game_score);

// Draws the board as it stands: boxes on it closed, removed ones uncovered.
void DrawBoard(shell::Shell& shell, const VashmorBoard& board);

// The side panel and the board as it stands.
void RedrawVashmorScreen(shell::Shell& shell, const VashmorBoard& board);

// Shows a box's prize inside its frame.
void ShowBoxPrize(shell::Shell& shell, const VashmorBoard& board, int box);

// Blanks the prize lines of a turn's two boxes.
void HideBoxPrizes(shell::Shell& shell, int first_box, int second_box);

// Blanks a box and shows the lines of the hidden digit under it.
void UncoverBox(shell::Shell& shell, const VashmorBoard& board, int box);

// Uncovers every box still on the board, so the whole number stands; the
// board itself is unchanged, so a redraw shows those boxes closed again.
void RevealAllBoxes(shell::Shell& shell, const VashmorBoard& board);

// Shows the ten digit images on a screen of their own and waits for Enter;
// the caller redraws the play screen.
void ShowDigitSamples(shell::Shell& shell);

// Clears the prompt rows and asks for the turn's first box on the play
// screen's set; returns the key or the click's answer.
std::string ReadFirstBox(shell::Shell& shell, const VashmorBoard& board);

// Asks for the turn's second box below the first prompt.
std::string ReadSecondBox(shell::Shell& shell, const VashmorBoard& board);

// Blanks the prompt rows and the pop-up's edge at the end of a game.
void ClearPromptRows(shell::Shell& shell);

// The answer of the guess box.
struct Guess {
  bool cancelled = false;
  std::string text;
};

// Opens the guess box beside the board and returns what it answered.
Guess AskForGuess(shell::Shell& shell);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_PLAY_SCREEN_H_
