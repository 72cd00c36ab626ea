// The card game's play screen: the board with its panel, the discard pile
// and the deck as card pictures, the counts, the player's hand with its key
// labels, the total, and the two prompts of row 23 with their reads. Every
// routine draws at fixed places from plain values; the turn loop decides
// when each is called.
#ifndef GAMES_MULVEX_PLAY_SCREEN_H_
#define GAMES_MULVEX_PLAY_SCREEN_H_

#include <string>
#include <string_view>

#include "games/mulvex/rules.h"
#include "shell/shell.h"

namespace games::mulvex {

// Clears the screen and draws the static board: title, labels, the panel
// with its values and buttons, and the player line. In competition mode the
// score to beat is the standings' highest score.
void DrawMulvexScreen(shell::Shell& shell);

// Draws the player's hand in two rows of eight places with their labels.
// The first row is drawn up to the place after the last card and the second
// row whole, so a place a card has just left is erased; slots above 16 are
// never drawn.
void DrawPlayerHand(shell::Shell& shell, const Hand& hand);

// Draws the top card of the discard pile.
void DrawDiscardPile(shell::Shell& shell, std::string_view top_card);

// Draws the deck's back; the count goes on its middle row.
void DrawDeckImage(shell::Shell& shell);

// Draws the discard pile, the computer's count, the deck with its count and
// the games counter.
void DrawTable(shell::Shell& shell, const MulvexState& state);

// Shows how many cards are left to draw on the deck.
void ShowDeckCount(shell::Shell& shell, int cards_left);

// Shows how many cards the computer holds.
void ShowComputerCount(shell::Shell& shell, int count);

// Shows the games played this month, in competition mode only.
void ShowMulvexGameCounter(shell::Shell& shell);

// Shows the player's total under "High Score", wiping a longer one before.
void ShowMulvexTotal(shell::Shell& shell);

// Clears the player's hand area to black.
void ClearHandArea(shell::Shell& shell);

// Clears the prompt row left of the panel.
void ClearPromptRow(shell::Shell& shell);

// Shows the player's prompt: "[   Draw a Card  ]" before a draw, "[Pass to
// Computer]" after.
void ShowPlayPrompt(shell::Shell& shell, int drew_this_turn);

// Shows the player's prompt and reads one key or click; a clicked card's key
// is echoed at (23, 38). Returns the key.
std::string ReadPlayKey(shell::Shell& shell, int drew_this_turn);

// Shows the suit question over the prompt and reads one key or click.
std::string ReadSuitKey(shell::Shell& shell);

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_PLAY_SCREEN_H_
