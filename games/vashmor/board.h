// The Vashmor board as plain data: 25 boxes in five columns of five, each
// hiding a prize text (twelve pairs and one wild card, shuffled for every
// game), over a hidden five-digit number drawn in block digits, one digit per
// board column. Nothing here draws or reads input.
//
// Boxes are numbered 1 to 25 and named by the letters A to Y; the letters run
// down the columns (A to E the first column, F to J the second...). A box
// covers 4 rows and 11 columns and neighbouring boxes touch, so the board
// fills rows 1 to 20 and columns 1 to 55. The digit under board column c
// stands in rows 1 to 19, six columns wide from the column's left edge + 2;
// each box uncovers the four image lines beside it, a bottom-row box only
// three (image lines 17 to 19), so row 20 never shows a digit.
#ifndef GAMES_VASHMOR_BOARD_H_
#define GAMES_VASHMOR_BOARD_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace games::vashmor {

inline constexpr int kBoxCount = 25;
inline constexpr int kBoxesPerColumn = 5;
inline constexpr int kBoxHeight = 4;
inline constexpr int kBoxWidth = 11;
inline constexpr int kAnswerLength = 5;
inline constexpr int kDigitLines = 19;
inline constexpr int kPieceCount = kAnswerLength * kDigitLines;

// The prize texts before the shuffle: twelve pairs and the wild card, which
// is the only seven-character text.
inline constexpr std::string_view kWildCard = " WILD  ";
inline constexpr std::array<std::string_view, kBoxCount> kPrizeDataBlock = {
    "CRUISE", "CRUISE", "TV",    "TV",     "MODEM",  "MODEM", "HOUSE",
    "HOUSE",  "RING",   "RING",  "JEWELS", "JEWELS", "CAR",   "CAR",
    "FAX",    "FAX",    "PHONE", "PHONE",  "VCR",    "VCR",   "WATCH",
    "WATCH",  "SHOES",  "SHOES", kWildCard};

// The four six-cell bars every digit line is made of (code page 437 full,
// left half and right half blocks).
inline constexpr std::string_view kBarFull = "\xDB\xDB\xDB\xDB\xDB\xDB";
inline constexpr std::string_view kBarRight = "     \xDE";
inline constexpr std::string_view kBarLeft = "\xDD     ";
inline constexpr std::string_view kBarBoth = "\xDD    \xDE";

// A digit's block image: 19 lines, top first.
using DigitImage = std::array<std::string_view, kDigitLines>;

// Returns the block image of a digit 0 to 9.
const DigitImage& DigitImageOf(int digit);

// The board of one game.
struct VashmorBoard {
  // The centred prize text of box i at index i - 1; empty once removed.
  std::array<std::string, kBoxCount> box_prize;
  int puzzle_number = 0;      // 1 to 99999
  std::string puzzle_answer;  // puzzle_number in five digits, leading zeros
  std::array<int, kAnswerLength> puzzle_digit{};
  // Line k (0-based) of the image of answer digit n at 19 * n + k.
  std::array<std::string_view, kPieceCount> puzzle_piece{};
};

// Returns the letter that names box 1 to 25.
char BoxLetter(int box);
// Returns the box a letter names (lower case taken as upper), 0 for any
// other character.
int BoxOfLetter(char letter);
// Returns the screen row and column of a box's top-left corner.
int BoxRow(int box);
int BoxCol(int box);
// Whether a box stands in the bottom row of the board (E, J, O, T, Y).
bool InBottomRow(int box);

// Returns a prize text with (7 - length) / 2 blanks put in front.
std::string CenterPrize(std::string_view prize);

// Fills the boxes with the centred prize texts and shuffles them with 25
// draws: box j exchanges with box 1 + floor(j * draw), j = 1 to 25.
void ShufflePrizes(VashmorBoard& board, platform::Random& random);

// Draws the hidden number 1 + floor(99999 * draw) and fills the answer, its
// digits and the image lines under the board.
void MakePuzzle(VashmorBoard& board, double draw);

// Returns the number (1-based) of the first image line a box uncovers:
// 19 * column + 4 * row + 1, column and row of the board counted from 0.
int PieceStart(int box);

// Returns the image lines a box uncovers, top first: four, or three for a
// box of the bottom row.
std::vector<std::string_view> UncoveredLines(const VashmorBoard& board,
                                             int box);

// Whether a box has been removed (matched).
bool IsRemoved(const VashmorBoard& board, int box);

// Returns the number of boxes still on the board.
int BoxesLeft(const VashmorBoard& board);

}  // namespace games::vashmor

#endif  // GAMES_VASHMOR_BOARD_H_
