/*
 * Builds the board's fixed data and the arithmetic that maps boxes to screen cells and to hidden
 * image lines. The block images of the ten digits are assembled at compile time from a five-part
 * bar table. MakePuzzle copies four-to-five image lines per box into puzzle_piece, and
 * UncoveredLines later reads them back by box. ShufflePrizes refills every box before it shuffles,
 * so a board can be reused from game to game. A box counts as removed when its prize text is
 * empty.
 */
#include "games/vashmor/board.h"

#include <utility>

#include "shell/random_draw.h"

namespace games::vashmor {
namespace {

// How a digit is made of bars: line 1, lines 2-9, line 10, lines 11-18 and
// line 19.
struct DigitShape {
  std::string_view top;
  std::string_view upper;
  std::string_view middle;
  std::string_view lower;
  std::string_view bottom;
};

// The 4 and the 6 have no top bar, the 7 no middle bar, and the 1 is a
// right-hand stroke only.
constexpr std::array<DigitShape, 10> kDigitShapes = {{
    {kBarFull, kBarBoth, kBarBoth, kBarBoth, kBarFull},       // 0
    {kBarRight, kBarRight, kBarRight, kBarRight, kBarRight},  // 1
    {kBarFull, kBarRight, kBarFull, kBarLeft, kBarFull},      // 2
    {kBarFull, kBarRight, kBarFull, kBarRight, kBarFull},     // 3
    {kBarBoth, kBarBoth, kBarFull, kBarRight, kBarRight},     // 4
    {kBarFull, kBarLeft, kBarFull, kBarRight, kBarFull},      // 5
    {kBarLeft, kBarLeft, kBarFull, kBarBoth, kBarFull},       // 6
    {kBarFull, kBarBoth, kBarBoth, kBarRight, kBarRight},     // 7
    {kBarFull, kBarBoth, kBarFull, kBarBoth, kBarFull},       // 8
    {kBarFull, kBarBoth, kBarFull, kBarRight, kBarRight},     // 9
}};

constexpr std::array<DigitImage, 10> BuildDigitImages() {
  std::array<DigitImage, 10> images{};
  for (size_t digit = 0; digit < images.size(); ++digit) {
    const DigitShape& shape = kDigitShapes[digit];
    DigitImage& image = images[digit];
    image[0] = shape.top;
    for (int line = 1; line <= 8; ++line) image[line] = shape.upper;
    image[9] = shape.middle;
    for (int line = 10; line <= 17; ++line) image[line] = shape.lower;
    image[18] = shape.bottom;
  }
  return images;
}

// Computed once at compile time. The views all point at the constant bar strings, so puzzle_piece
// can hold views of them.
constexpr std::array<DigitImage, 10> kDigitImages = BuildDigitImages();

// The board column (0 to 4) and the row within it (0 to 4) of a box.
int ColumnOf(int box) { return (box - 1) / kBoxesPerColumn; }
int RowOf(int box) { return (box - 1) % kBoxesPerColumn; }

}  // namespace

// at() throws std::out_of_range for a digit outside 0 to 9 instead of reading past the table.
const DigitImage& DigitImageOf(int digit) { return kDigitImages.at(digit); }

char BoxLetter(int box) { return static_cast<char>('A' + box - 1); }

// Folds lower case first, so 'a' to 'y' and 'A' to 'Y' both give 1 to 25.
int BoxOfLetter(char letter) {
  if (letter >= 'a' && letter <= 'y') letter = letter - 'a' + 'A';
  if (letter < 'A' || letter > 'Y') return 0;
  return letter - 'A' + 1;
}

// For example, box 5 (E) is row 4, so its top is screen row 17; box 6 (F) is column 1, so its left
// edge is screen column 12.
int BoxRow(int box) { return 1 + kBoxHeight * RowOf(box); }
int BoxCol(int box) { return 1 + kBoxWidth * ColumnOf(box); }
bool InBottomRow(int box) { return RowOf(box) == kBoxesPerColumn - 1; }

std::string CenterPrize(std::string_view prize) {
  const size_t width = kWildCard.size();
  // The width is that of the wild card, 7. "TV" gets (7 - 2) / 2 = 2 blanks and becomes "  TV". A
  // text of 7 or more characters gets none.
  const size_t lead = prize.size() < width ? (width - prize.size()) / 2 : 0;
  return std::string(lead, ' ') + std::string(prize);
}

void ShufflePrizes(VashmorBoard& board, platform::Random& random) {
  for (int box = 1; box <= kBoxCount; ++box) {
    board.box_prize[box - 1] = CenterPrize(kPrizeDataBlock[box - 1]);
  }
  // One draw per box, 25 in all. Box j swaps with a box from 1 to j, which may be itself.
  for (int j = 1; j <= kBoxCount; ++j) {
    const int k = shell::RandomInRange(random, j);
    std::swap(board.box_prize[j - 1], board.box_prize[k - 1]);
  }
}

void MakePuzzle(VashmorBoard& board, double draw) {
  // A draw of 0 gives 1, and 1.0 still gives 99999, so the answer never has more than five digits
  // and the pad count never goes negative.
  board.puzzle_number = shell::ValueOfDraw(draw, 99999);
  board.puzzle_answer = std::to_string(board.puzzle_number);
  // Pads with leading zeros, so 7 becomes "00007".
  board.puzzle_answer.insert(0, kAnswerLength - board.puzzle_answer.size(),
                             '0');
  for (int n = 0; n < kAnswerLength; ++n) {
    board.puzzle_digit[n] = board.puzzle_answer[n] - '0';
    const DigitImage& image = DigitImageOf(board.puzzle_digit[n]);
    for (int k = 0; k < kDigitLines; ++k) {
      // Digit n fills indexes 19 * n to 19 * n + 18 of puzzle_piece.
      board.puzzle_piece[kDigitLines * n + k] = image[k];
    }
  }
}

int PieceStart(int box) {
  // Box 13 (M), at column 2 and row 2, starts at 19 * 2 + 4 * 2 + 1 = 47.
  return kDigitLines * ColumnOf(box) + kBoxHeight * RowOf(box) + 1;
}

std::vector<std::string_view> UncoveredLines(const VashmorBoard& board,
                                             int box) {
  const int count = InBottomRow(box) ? kBoxHeight - 1 : kBoxHeight;
  std::vector<std::string_view> lines;
  for (int k = 0; k < count; ++k) {
    lines.push_back(board.puzzle_piece[PieceStart(box) - 1 + k]);
  }
  return lines;
}

bool IsRemoved(const VashmorBoard& board, int box) {
  // CenterPrize never returns an empty string for the non-empty texts of the table, so only a
  // removal empties a box.
  return board.box_prize[box - 1].empty();
}

int BoxesLeft(const VashmorBoard& board) {
  int left = 0;
  for (int box = 1; box <= kBoxCount; ++box) {
    if (!IsRemoved(board, box)) ++left;
  }
  return left;
}

}  // namespace games::vashmor
