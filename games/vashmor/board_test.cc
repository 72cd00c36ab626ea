/*
 * Tests the board's pure data. Letters and screen corners are checked box by box, and digit images
 * against a letter-coded bar table. Other checks cover the five-digit answer at edge draws, the
 * image lines each box uncovers, prize centring, and the shuffle under scripted and seeded draws.
 */
#include "games/vashmor/board.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/screen_checks.h"

namespace games::vashmor {
namespace {

// The draw that makes 1 + floor(99999 * draw) come out as `number`.
double DrawForNumber(int number) {
  return testing_support::DrawFor(number, 99999);
}

// A board whose hidden number is `number`.
VashmorBoard WithNumber(int number) {
  VashmorBoard board;
  MakePuzzle(board, DrawForNumber(number));
  return board;
}

TEST(VashmorBoardTest, BoxesRunDownTheColumnsInLetterOrder) {
  struct Case {
    int box;
    char letter;
    int row;
    int col;
    bool bottom;
  };
  // The rows and columns follow 1 + 4 * row and 1 + 11 * column; box 13 (M), at row 2 and column
  // 2, gives 9 and 23.
  const std::vector<Case> cases = {
      {1, 'A', 1, 1, false},    {2, 'B', 5, 1, false},
      {5, 'E', 17, 1, true},    {6, 'F', 1, 12, false},
      {10, 'J', 17, 12, true},  {13, 'M', 9, 23, false},
      {19, 'S', 13, 34, false}, {21, 'U', 1, 45, false},
      {25, 'Y', 17, 45, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(BoxLetter(c.box), c.letter);
    EXPECT_EQ(BoxOfLetter(c.letter), c.box);
    EXPECT_EQ(BoxRow(c.box), c.row);
    EXPECT_EQ(BoxCol(c.box), c.col);
    EXPECT_EQ(InBottomRow(c.box), c.bottom);
  }
  EXPECT_EQ(BoxOfLetter('a'), 1);
  EXPECT_EQ(BoxOfLetter('y'), 25);
  // These sit just outside the letter ranges. '\xC1' is rejected whether char is signed (below
  // 'A') or unsigned (above 'Y').
  for (char other : {'Z', 'z', '@', '5', '/', '\\', ' ', '\0', '\xC1'}) {
    EXPECT_EQ(BoxOfLetter(other), 0) << static_cast<int>(other);
  }
}

TEST(VashmorBoardTest, DigitImagesFollowTheirBarTable) {
  // Line 1, lines 2-9, line 10, lines 11-18, line 19 of each digit: Full,
  // Right, Left or Both sides.
  const std::map<char, std::string_view> bars = {
      {'F', kBarFull}, {'R', kBarRight}, {'L', kBarLeft}, {'B', kBarBoth}};
  // One string per digit, with one letter per part: F for full, R for right, L for left and B for
  // both.
  const std::vector<std::string> shapes = {"FBBBF", "RRRRR", "FRFLF", "FRFRF",
                                           "BBFRR", "FLFRF", "LLFBF", "FBBRR",
                                           "FBFBF", "FBFRR"};
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    const DigitImage& image = DigitImageOf(digit);
    const std::string& shape = shapes[digit];
    for (int line = 1; line <= kDigitLines; ++line) {
      // Maps a 1-based line to its part: 1 to 0, 2-9 to 1, 10 to 2, 11-18 to 3, and 19 to 4.
      const int part = line == 1    ? 0
                       : line <= 9  ? 1
                       : line == 10 ? 2
                       : line <= 18 ? 3
                                    : 4;
      EXPECT_EQ(image[line - 1], bars.at(shape[part])) << "line " << line;
    }
  }
  // Pins two bar constants to their byte strings, independent of the shape table.
  EXPECT_EQ(kBarFull, std::string(6, '\xDB'));
  EXPECT_EQ(kBarBoth, "\xDD    \xDE");
}

TEST(VashmorPuzzleTest, NumberIsWrittenInFiveDigitsWithLeadingZeros) {
  struct Case {
    double draw;
    int number;
    std::string answer;
  };
  // The last three cases are the ends of the draw range: 0.0 gives the lowest number, 1 (the
  // answer "00001"), and both draws near and at 1 give 99999.
  const std::vector<Case> cases = {
      {DrawForNumber(7), 7, "00007"},
      {DrawForNumber(123), 123, "00123"},
      {DrawForNumber(40506), 40506, "40506"},
      {0.0, 1, "00001"},  // 0 is never drawn
      {0.999999999, 99999, "99999"},
      {1.0, 99999, "99999"},  // from a faulty source: never six digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    VashmorBoard board;
    MakePuzzle(board, c.draw);
    EXPECT_EQ(board.puzzle_number, c.number);
    EXPECT_EQ(board.puzzle_answer, c.answer);
    for (int n = 0; n < kAnswerLength; ++n) {
      EXPECT_EQ(board.puzzle_digit[n], c.answer[n] - '0');
    }
  }
}

TEST(VashmorPuzzleTest, SevenHidesZerosUnderTheFirstFourColumns) {
  const VashmorBoard board = WithNumber(7);
  for (int n = 0; n < kAnswerLength; ++n) {
    SCOPED_TRACE(n);
    const DigitImage& image = DigitImageOf(n < 4 ? 0 : 7);
    for (int k = 0; k < kDigitLines; ++k) {
      EXPECT_EQ(board.puzzle_piece[kDigitLines * n + k], image[k]);
    }
  }
  // Every box of the first column uncovers a part of the 0, those of the
  // last column a part of the 7.
  EXPECT_EQ(
      UncoveredLines(board, BoxOfLetter('A')),
      (std::vector<std::string_view>{kBarFull, kBarBoth, kBarBoth, kBarBoth}));
  EXPECT_EQ(UncoveredLines(board, BoxOfLetter('W')),
            (std::vector<std::string_view>{kBarBoth, kBarBoth, kBarRight,
                                           kBarRight}));
}

TEST(VashmorPuzzleTest, EachBoxUncoversTheLinesBesideIt) {
  struct Case {
    char letter;
    int start;
  };
  const std::vector<Case> cases = {
      {'A', 1},  {'B', 5},  {'C', 9},  {'D', 13}, {'E', 17},
      {'F', 20}, {'J', 36}, {'K', 39}, {'O', 55}, {'P', 58},
      {'T', 74}, {'U', 77}, {'Y', 93},
  };
  // 12345: each column shows a different digit.
  const VashmorBoard board = WithNumber(12345);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const int box = BoxOfLetter(c.letter);
    EXPECT_EQ(PieceStart(box), c.start);
    const std::vector<std::string_view> lines = UncoveredLines(board, box);
    // The bottom row shows image lines 17 to 19 and leaves its fourth row
    // blank.
    ASSERT_EQ(lines.size(), InBottomRow(box) ? 3u : 4u);
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k], board.puzzle_piece[c.start - 1 + k]);
    }
  }
  EXPECT_EQ(UncoveredLines(board, BoxOfLetter('Y')),
            (std::vector<std::string_view>{kBarRight, kBarRight, kBarFull}));
}

TEST(VashmorPrizeTest, ShortTextsAreCentredInSevenCells) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"CRUISE", "CRUISE"},   {"JEWELS", "JEWELS"}, {"MODEM", " MODEM"},
      {"RING", " RING"},      {"TV", "  TV"},       {"CAR", "  CAR"},
      {" WILD  ", " WILD  "},
  };
  // The wild card already has seven characters, so it gets no blanks.
  for (const auto& [text, centred] : cases) {
    EXPECT_EQ(CenterPrize(text), centred);
  }
}

TEST(VashmorPrizeTest, ShuffleExchangesEachBoxWithAnEarlierOne) {
  // Draws near 1 exchange every box with itself: the table's own order.
  platform::ScriptedRandom keep(std::vector<double>(kBoxCount, 0.9999));
  VashmorBoard board;
  ShufflePrizes(board, keep);
  // Checks that exactly one draw was taken per box.
  EXPECT_EQ(keep.remaining(), 0u);
  for (int box = 1; box <= kBoxCount; ++box) {
    EXPECT_EQ(board.box_prize[box - 1], CenterPrize(kPrizeDataBlock[box - 1]));
  }
  // Draws of 0 exchange every box with box 1: the wild card ends first and
  // every other text moves one box on.
  platform::ScriptedRandom first(std::vector<double>(kBoxCount, 0.0));
  // The same board is reused here; ShufflePrizes refills it before shuffling. With every draw at
  // 0, each step swaps box j with box 1. Box 1's content passes down the row, so box j ends with
  // box j - 1's original text and box 1 ends with the last, the wild card.
  ShufflePrizes(board, first);
  EXPECT_EQ(board.box_prize[0], kWildCard);
  EXPECT_EQ(board.box_prize[1], "CRUISE");
  EXPECT_EQ(board.box_prize[3], "  TV");
  EXPECT_EQ(board.box_prize[24], " SHOES");
}

TEST(VashmorPrizeTest, EveryShuffleHoldsTwelvePairsAndOneWildCard) {
  for (uint64_t seed : {1u, 2u, 77u, 2024u}) {
    SCOPED_TRACE(seed);
    platform::SeededRandom random(seed);
    VashmorBoard board;
    ShufflePrizes(board, random);
    std::map<std::string, int> counts;
    for (const std::string& prize : board.box_prize) ++counts[prize];
    // Thirteen distinct texts: twelve pairs and the wild card.
    ASSERT_EQ(counts.size(), 13u);
    for (const auto& [prize, count] : counts) {
      EXPECT_EQ(count, prize == kWildCard ? 1 : 2) << prize;
    }
    // The centred form survives the shuffle.
    EXPECT_EQ(counts.count("  TV"), 1u);
    // No shuffled box is empty, so none counts as removed.
    EXPECT_EQ(BoxesLeft(board), kBoxCount);
  }
}

}  // namespace
}  // namespace games::vashmor
