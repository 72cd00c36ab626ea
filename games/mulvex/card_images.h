// The small card pictures of the play screen as plain text and colours: a
// card face five cells square, and the deck's back six cells wide.
#ifndef GAMES_MULVEX_CARD_IMAGES_H_
#define GAMES_MULVEX_CARD_IMAGES_H_

#include <array>
#include <string>
#include <string_view>

namespace games::mulvex {

inline constexpr int kCardImageRows = 5;

// One picture: its rows of code-page-437 characters, top first, in one pair
// of colours.
struct CardImage {
  std::array<std::string, kCardImageRows> rows;
  int fg = 7;  // light grey
  int bg = 0;  // black
};

// Returns the face of a card: a double frame with the rank at the top left
// and the bottom right and the suit sign in the middle, black clubs and
// spades and red diamonds and hearts on grey. No card gives 25 blanks in 7 on
// 0, so printing it erases a card's place.
CardImage CardFace(std::string_view card);

// Returns the back of a card as the deck shows it: a double frame around
// three rows of shaded cells, white on black.
CardImage CardBack();

}  // namespace games::mulvex

#endif  // GAMES_MULVEX_CARD_IMAGES_H_
