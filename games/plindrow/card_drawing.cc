/*
 * Draws Plindrow cards from block characters. DrawCardOutline lays out a frame, DrawCardFace
 * paints the rank and suit on grey inside the frame's two inner rows, and DrawCard picks the glyph
 * and colour from a card code. Callers draw the outline first, since the face only covers the
 * inner five columns.
 */
#include "games/plindrow/card_drawing.h"

#include <string>

#include "platform/colours.h"
#include "shell/screen_primitives.h"

namespace games::plindrow {
namespace {

namespace colour = platform::colour;

constexpr char kLowerHalfBlock = '\xDC';
constexpr char kUpperHalfBlock = '\xDF';
constexpr char kFullBlock = '\xDB';

}  // namespace

void DrawCardOutline(shell::Shell& shell, int row, int col, int fg, char fill) {
  // A full block sits at each end, with kCardWidth - 2 fill cells between them.
  const std::string middle =
      kFullBlock + std::string(kCardWidth - 2, fill) + kFullBlock;
  shell::PrintTextAt(shell, row, col, std::string(kCardWidth, kLowerHalfBlock),
                     fg, colour::kBlack);
  shell::PrintTextAt(shell, row + 1, col, middle, fg, colour::kBlack);
  shell::PrintTextAt(shell, row + 2, col, middle, fg, colour::kBlack);
  shell::PrintTextAt(shell, row + 3, col,
                     std::string(kCardWidth, kUpperHalfBlock), fg,
                     colour::kBlack);
}

void DrawCardFace(shell::Shell& shell, int row, int col, char glyph, char rank,
                  int fg) {
  // The face's top row covers the inner columns col+1 to col+5: the blank and rank, then three
  // white blanks.
  shell::PrintTextAt(shell, row + 1, col + 1, std::string{' ', rank}, fg,
                     colour::kLightGrey);
  shell::PrintTextAt(shell, row + 1, col + 3, "   ", colour::kWhite,
                     colour::kLightGrey);
  // The bottom row puts the glyph at col+4 and leaves the other inner cells blank.
  shell::PrintTextAt(shell, row + 2, col + 1,
                     std::string{' ', ' ', ' ', glyph, ' '}, fg,
                     colour::kLightGrey);
}

void DrawCard(shell::Shell& shell, int row, int col, std::string_view card) {
  // A code shorter than three characters draws nothing.
  if (card.size() < 3) return;
  DrawCardFace(shell, row, col, static_cast<char>(card[2] - '0'), card[0],
               CardColour(card));
}

int CardColour(std::string_view card) {
  // The size check keeps card[2] within bounds, and a short code comes out black.
  const bool red = card.size() >= 3 && (card[2] == '3' || card[2] == '4');
  return red ? colour::kRed : colour::kBlack;
}

}  // namespace games::plindrow
