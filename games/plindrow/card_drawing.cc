#include "games/plindrow/card_drawing.h"

#include <string>

#include "shell/screen_primitives.h"

namespace games::plindrow {
namespace {

constexpr char kLowerHalfBlock = '\xDC';
constexpr char kUpperHalfBlock = '\xDF';
constexpr char kFullBlock = '\xDB';
constexpr int kGrey = 7;
constexpr int kWhite = 15;
constexpr int kRed = 4;
constexpr int kBlack = 0;

}  // namespace

void DrawCardOutline(shell::Shell& shell, int row, int col, int colour,
                     char fill) {
  const std::string middle =
      kFullBlock + std::string(kCardWidth - 2, fill) + kFullBlock;
  shell::PrintTextAt(shell, std::string(kCardWidth, kLowerHalfBlock), colour,
                     kBlack, row, col);
  shell::PrintTextAt(shell, middle, colour, kBlack, row + 1, col);
  shell::PrintTextAt(shell, middle, colour, kBlack, row + 2, col);
  shell::PrintTextAt(shell, std::string(kCardWidth, kUpperHalfBlock), colour,
                     kBlack, row + 3, col);
}

void DrawCardFace(shell::Shell& shell, int row, int col, char glyph, char rank,
                  int colour) {
  shell::PrintTextAt(shell, std::string{' ', rank}, colour, kGrey, row + 1,
                     col + 1);
  shell::PrintTextAt(shell, "   ", kWhite, kGrey, row + 1, col + 3);
  shell::PrintTextAt(shell, std::string{' ', ' ', ' ', glyph, ' '}, colour,
                     kGrey, row + 2, col + 1);
}

void DrawCard(shell::Shell& shell, int row, int col, std::string_view card) {
  if (card.size() < 3) return;
  DrawCardFace(shell, row, col, static_cast<char>(card[2] - '0'), card[0],
               CardColour(card));
}

int CardColour(std::string_view card) {
  const bool red = card.size() >= 3 && (card[2] == '3' || card[2] == '4');
  return red ? kRed : kBlack;
}

}  // namespace games::plindrow
