// The cards as the play screen shows them: a 7 by 4 frame of block
// characters with a fill, and a face of two rows inside it, the rank at the
// top left and the suit at the bottom right.
#ifndef GAMES_PLINDROW_CARD_DRAWING_H_
#define GAMES_PLINDROW_CARD_DRAWING_H_

#include <string_view>

#include "shell/shell.h"

namespace games::plindrow {

inline constexpr int kCardWidth = 7;
inline constexpr int kCardHeight = 4;
// The light-shade character of card backs and of moved cards' places.
inline constexpr char kLightShade = '\xB0';

// Draws a card frame with its top left at (row, col) in `fg` on black,
// its two inner rows filled with `fill` between full blocks.
void DrawCardOutline(shell::Shell& shell, int row, int col, int fg, char fill);

// Draws a face inside the frame drawn at (row, col): a blank and the rank in
// `fg` on grey with three white-on-grey blanks behind it, then three
// blanks, the suit glyph and a blank in `fg` on grey.
void DrawCardFace(shell::Shell& shell, int row, int col, char glyph, char rank,
                  int fg);

// Draws a card's face at (row, col) from its code (rank, blank, suit digit):
// hearts and diamonds red, clubs and spades black; the glyph is the
// character whose code is the suit digit.
void DrawCard(shell::Shell& shell, int row, int col, std::string_view card);

// Returns the colour of a card's rank and suit: red (4) for suit digits 3 and
// 4, black (0) otherwise.
int CardColour(std::string_view card);

}  // namespace games::plindrow

#endif  // GAMES_PLINDROW_CARD_DRAWING_H_
