// The solitaire's play screen: the seven columns of cards with their labels,
// the discard and the deck, the panel with the scores, the turn panel with
// its buttons and prompt, and the shading of moved cards' places. Every
// routine draws at fixed places from the game's state; the turn loop decides
// when each is called.
#ifndef GAMES_PLINDROW_PLAY_SCREEN_H_
#define GAMES_PLINDROW_PLAY_SCREEN_H_

#include <string>

#include "games/plindrow/rules.h"
#include "shell/shell.h"

namespace games::plindrow {

// Returns the row of a card frame's top line at `depth` (rows 3 to 19).
int CardRow(int depth);
// Returns the first column of a tableau column's cards (columns 1 to 49).
int CardColumn(int column);

// Clears the screen and draws the fixed parts: the column labels, the
// panel's texts, the deck picture and the "Now Playing" line. In competition
// mode the score to beat comes from the standings file.
void DrawPlindrowScreen(shell::Shell& shell);

// Shows the games played this month (competition mode) and the player's
// total.
void ShowPlindrowStatus(shell::Shell& shell);

// Draws the 35 tableau frames and the discard frame with shaded fills.
void DrawAllCardBacks(shell::Shell& shell);

// Draws the faces of all 35 dealt cards, moved ones included.
void DrawTableau(shell::Shell& shell, const PlindrowState& state);

// Shows how many cards are left in the stock, inside the deck picture.
void ShowDeckLeft(shell::Shell& shell, const PlindrowState& state);

// Draws the face of the discard card.
void DrawDiscard(shell::Shell& shell, const PlindrowState& state);

// Marks the place of the card moved from `column` at `depth` as empty: its
// two face rows shaded white on blue inside the frame.
void ShadePlayedCard(shell::Shell& shell, int column, int depth);

// Rebuilds the whole play screen from the game's state, the turn panel
// excepted: the fixed parts, the status, the cards, the deck count, the
// discard and the shading of every moved card.
void RedrawPlindrowScreen(shell::Shell& shell, const PlindrowState& state);

// Shows the game's points at their place on the panel.
void ShowGameScore(shell::Shell& shell, double game_score);

// The turn panel before each entry: the game's points, the four buttons and
// the prompt.
void DrawTurnPanel(shell::Shell& shell, double game_score);

// Blanks the echo behind the prompt and leaves the cursor at (22, 71), where
// the entry is read.
void ClearEcho(shell::Shell& shell);

// Blanks the lower right panel (rows 19 to 24 from column 57).
void ClearLowerPanel(shell::Shell& shell);

// Reads one key, or a click on a button or a column label, at the prompt.
// Returns the entry: empty for Enter alone.
std::string ReadPlindrowEntry(shell::Shell& shell);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_PLAY_SCREEN_H_
