/*
 * Exercises the Quelpad rules with scripted and seeded draws: the deal, the bonuses, the settings,
 * the dice, the scan, the entries and each way a game ends. Helpers build a game under way from a
 * board with some squares covered, giving it one point per covered square so its score matches
 * what those moves would have earned. PlayEnding runs the end of a blocked or full game the way
 * the header's turn loop does. The seeded test plays whole games through the same calls and checks
 * that each one ends with one point per covered square.
 */
#include "games/quelpad/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/screen_checks.h"

namespace games::quelpad {
namespace {

using testing_support::DrawFor;
using Board = std::array<int, kSquareCount>;
using Bonuses = std::array<int, kBoardColumns>;

// A board that holds no 7 and no 12, so those totals are blocked.
constexpr Board kOpenBoard = {2, 3, 4, 5, 6,  8,  9, 10, 11, 2, 3, 4,
                              5, 6, 8, 9, 10, 11, 2, 3,  4,  5, 6, 8};

// A game under way on `board` with `total` rolled; every covered square has
// scored its point.
QuelpadState Playing(const Board& board, int total,
                     const Bonuses& bonuses = {5, 12, 20, 1, 7, 9}) {
  QuelpadState state;
  state.squares = board;
  state.column_bonus = bonuses;
  state.dice_total = total;
  for (int number : board) {
    // Each covered square adds the point its move would have earned, so a board with three covered
    // squares starts at 3.
    if (number == 0) state.game_score += 1;
  }
  return state;
}

// `board` with the listed squares (1 to 24) covered.
Board Covered(Board board, const std::vector<int>& squares) {
  for (int square : squares) board[square - 1] = 0;
  return board;
}

// The squares of the listed columns (1 to 6).
std::vector<int> ColumnSquares(const std::vector<int>& columns) {
  std::vector<int> squares;
  for (int c : columns) {
    for (int row = 0; row < kBoardRows; ++row) {
      // Row r of column c is square c + 6r, so column 2 gives squares 2, 8, 14 and 20.
      squares.push_back(c + kBoardColumns * row);
    }
  }
  return squares;
}

TEST(QuelpadDealTest, DealsTwoToTwelveAndDrawsAgainOnAOne) {
  // Square 1 draws 1, 1, then 7; square 2 draws 12; the rest draw 2 to 11
  // in turn.
  std::vector<double> draws = {DrawFor(1, 12), 0.0, DrawFor(7, 12), 0.9999};
  // Squares 3 to 24 cycle through 2 to 11: square 12 gets 2 + 9 = 11, and square 24 gets 2 + 21 %
  // 10 = 3.
  for (int k = 3; k <= kSquareCount; ++k) {
    draws.push_back(DrawFor(2 + (k - 3) % 10, 12));
  }
  platform::ScriptedRandom random(draws);
  QuelpadState state;
  DealSquareNumbers(state, random);
  // There are 26 draws for 24 squares, so none left over shows that exactly the two 1s on square 1
  // were drawn again.
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(SquareNumber(state, 1), 7);
  EXPECT_EQ(SquareNumber(state, 2), 12);
  EXPECT_EQ(SquareNumber(state, 3), 2);
  EXPECT_EQ(SquareNumber(state, 12), 11);
  EXPECT_EQ(SquareNumber(state, 24), 3);
}

TEST(QuelpadDealTest, ManyDealsHoldEveryNumberTwoToTwelveAndNeverOne) {
  // The fixed seed makes the 4800 numbers, and so the result, repeatable.
  platform::SeededRandom random(20261216);
  std::set<int> seen;
  for (int deal = 0; deal < 200; ++deal) {
    QuelpadState state;
    DealSquareNumbers(state, random);
    for (int number : state.squares) {
      ASSERT_GE(number, kLowestSquareNumber);
      ASSERT_LE(number, kHighestSquareNumber);
      seen.insert(number);
    }
  }
  // Eleven distinct values can only be all of 2 to 12.
  EXPECT_EQ(seen.size(), 11u);
}

TEST(QuelpadBonusTest, RollsSixBonusesInColumnOrderAndShowsThemRightAligned) {
  // 0.0 and 0.9999 are the two ends of the draw range, giving bonuses 1 and 20.
  platform::ScriptedRandom random({0.0, 0.9999, DrawFor(7, 20), DrawFor(15, 20),
                                   DrawFor(9, 20), DrawFor(10, 20)});
  QuelpadState state;
  RollAllColumnBonuses(state, random);
  EXPECT_EQ(state.column_bonus, (Bonuses{1, 20, 7, 15, 9, 10}));
  const std::vector<std::pair<int, std::string>> texts = {
      {1, " 1"}, {7, " 7"}, {9, " 9"}, {10, "10"}, {20, "20"}, {0, "0"}};
  for (const auto& [bonus, text] : texts) {
    EXPECT_EQ(ColumnBonusText(bonus), text) << bonus;
  }
}

TEST(QuelpadSettingsTest, ReadsLinesFourteenAndFifteenByTheirNumber) {
  struct Case {
    std::string line14;
    std::string line15;
    int threshold;
    int penalty;
  };
  // "12.5" gives 12 and "13.5" gives 14, since halves round to even; text with no leading number
  // gives 0.
  const std::vector<Case> cases = {
      {"100", "50", 100, 50},       {" 75 points", "25", 75, 25},
      {"12.5", "13.5", 12, 14},     {"none", "", 0, 0},
      {"-20", "99999", -20, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line14 + "/" + c.line15);
    std::vector<std::string> lines(34, "x");
    lines[13] = c.line14;
    lines[14] = c.line15;
    const QuelpadSettings settings = ReadQuelpadSettings(lines);
    EXPECT_EQ(settings.low_score_threshold, c.threshold);
    EXPECT_EQ(settings.penalty_points, c.penalty);
  }
  const QuelpadSettings short_file =
      ReadQuelpadSettings(std::vector<std::string>(14, "40"));
  EXPECT_EQ(short_file.low_score_threshold, 40);
  EXPECT_EQ(short_file.penalty_points, 0);
}

TEST(QuelpadRollTest, DoublesEarnAnExtraRoll) {
  struct Case {
    int die1;
    int die2;
    int extra_rolls;
  };
  for (const Case& c :
       std::vector<Case>{{1, 1, 3}, {6, 6, 3}, {3, 4, 2}, {6, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.die1) + "," + std::to_string(c.die2));
    platform::ScriptedRandom random({DrawFor(c.die1, 6), DrawFor(c.die2, 6)});
    QuelpadState state;
    state.extra_rolls = 2;
    RollDice(state, random);
    EXPECT_EQ(state.die1, c.die1);
    EXPECT_EQ(state.die2, c.die2);
    EXPECT_EQ(state.dice_total, c.die1 + c.die2);
    EXPECT_EQ(state.extra_rolls, c.extra_rolls);
  }
}

TEST(QuelpadScanTest, FindsTheFirstMatchOrSpendsOneExtraRollOrEnds) {
  struct Case {
    const char* name;
    Board board;
    int total;
    int extra_rolls_before;
    RollScan scan;
    int extra_rolls_after;
    int covered_count;
  };
  // With every square covered, the scan counts 24 zeros and reports the full board before it looks
  // at the extra rolls.
  const Board full{};
  // In "match" the count is 2, because the scan stops at square 6 before covered square 20. A
  // blocked total counts all three covered squares and spends one roll.
  const std::vector<Case> cases = {
      // Squares 1 and 2 are covered; 8 is first found on square 6.
      {"match", Covered(kOpenBoard, {1, 2, 20}), 8, 1, RollScan::kSquareMatches,
       1, 2},
      {"blocked with two in hand", Covered(kOpenBoard, {1, 2, 20}), 7, 2,
       RollScan::kExtraRollSpent, 1, 3},
      {"blocked with none", kOpenBoard, 12, 0, RollScan::kGameOver, 0, 0},
      {"full board keeps the extra rolls", full, 7, 3, RollScan::kBoardFull, 3,
       24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuelpadState state = Playing(c.board, c.total);
    state.extra_rolls = c.extra_rolls_before;
    EXPECT_EQ(ScanRoll(state), c.scan);
    EXPECT_EQ(state.extra_rolls, c.extra_rolls_after);
    EXPECT_EQ(state.covered_count, c.covered_count);
  }
}

TEST(QuelpadScanTest, ABlockedRollSpendsOneAndTheNextRollMayBeDoubles) {
  QuelpadState state = Playing(kOpenBoard, 0);
  state.extra_rolls = 1;
  // 3 + 4 is blocked; 6 + 6 is blocked too but earns a roll back.
  platform::ScriptedRandom random({DrawFor(3, 6), DrawFor(4, 6), DrawFor(6, 6),
                                   DrawFor(6, 6), DrawFor(1, 6),
                                   DrawFor(1, 6)});
  // A total of 7 matches nothing, so the one extra roll is spent.
  RollDice(state, random);
  EXPECT_EQ(ScanRoll(state), RollScan::kExtraRollSpent);
  EXPECT_EQ(state.extra_rolls, 0);
  // Double sixes raise the rolls to 1, and the blocked 12 then spends it, leaving 0.
  RollDice(state, random);
  EXPECT_EQ(ScanRoll(state), RollScan::kExtraRollSpent);
  EXPECT_EQ(state.extra_rolls, 0);
  // Double ones earn a roll that stays, because square 1 holds 2.
  RollDice(state, random);
  EXPECT_EQ(ScanRoll(state), RollScan::kSquareMatches);
  EXPECT_EQ(state.extra_rolls, 1);
}

TEST(QuelpadEntryTest, LettersActAndOnlyASquareHoldingTheTotalIsCovered) {
  struct Case {
    std::string entry;
    EntryOutcome outcome;
    int chosen_square;
  };
  // Squares 5 and 14 hold 6; square 3 is covered.
  const std::vector<Case> cases = {
      {"H", EntryOutcome::kHelp, 0},      {"A", EntryOutcome::kAbout, 0},
      {"S", EntryOutcome::kScores, 0},    {"Q", EntryOutcome::kConfirmQuit, 0},
      {"5", EntryOutcome::kMoved, 5},     {"05", EntryOutcome::kMoved, 5},
      {" 5", EntryOutcome::kMoved, 5},    {"5.", EntryOutcome::kMoved, 5},
      {"14", EntryOutcome::kMoved, 14},   {"", EntryOutcome::kInvalid, 0},
      {"0", EntryOutcome::kInvalid, 0},   {".5", EntryOutcome::kInvalid, 0},
      {"25", EntryOutcome::kInvalid, 25}, {"-5", EntryOutcome::kInvalid, -5},
      {"X", EntryOutcome::kInvalid, 0},   {"AB", EntryOutcome::kInvalid, 0},
      {"4", EntryOutcome::kInvalid, 4},    // holds 5, not the total
      {"3", EntryOutcome::kInvalid, 3},    // covered
      {"13", EntryOutcome::kInvalid, 13},  // holds 5
  };
  // Square 3 is covered, so every case starts with 1 point and a move makes it 2.
  const Board board = Covered(kOpenBoard, {3});
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.entry + "\"");
    QuelpadState state = Playing(board, 6);
    // "25" and "-5" keep their numbers in chosen_square yet fail the range test. ".5" rounds to 0,
    // and letters other than H, A, S and Q read as 0 and fail too.
    EXPECT_EQ(PlayEntry(state, c.entry), c.outcome);
    EXPECT_EQ(state.chosen_square, c.chosen_square);
    if (c.outcome == EntryOutcome::kMoved) {
      EXPECT_EQ(SquareNumber(state, c.chosen_square), 0);
      EXPECT_EQ(state.game_score, 2);
      // Putting the 6 back and comparing with the board shows that only the chosen square changed.
      state.squares[c.chosen_square - 1] = 6;
      EXPECT_EQ(state.squares, board);
    } else {
      EXPECT_EQ(state.squares, board);
      EXPECT_EQ(state.game_score, 1);
    }
  }
}

TEST(QuelpadEntryTest, TheTallyFollowsTheColumnsCompleteAfterEachMove) {
  // Columns 1 and 2 lack only their bottom squares (19: 2, 20: 3); column 6
  // lacks its top square (6: 8).
  const Board board = Covered(kOpenBoard, {1, 7, 13, 2, 8, 14, 12, 18, 24});
  // Nine squares start covered, so the score is 9 before the four moves.
  QuelpadState state = Playing(board, 0);
  const std::vector<std::pair<int, int>> moves = {
      {19, 5}, {20, 17}, {6, 26}, {3, 26}};
  // Square 19 completes column 1 (tally 5), square 20 completes column 2 (5 + 12 = 17) and square
  // 6 completes column 6 (17 + 9 = 26). Square 3 leaves column 3 open, so the tally stays 26.
  for (const auto& [square, tally] : moves) {
    SCOPED_TRACE(square);
    // Sets the total to the square's own number, so each entry is a valid move.
    state.dice_total = SquareNumber(state, square);
    ASSERT_EQ(PlayEntry(state, std::to_string(square)), EntryOutcome::kMoved);
    EXPECT_EQ(state.column_bonus_tally, tally);
    EXPECT_EQ(state.columns_credited, 0);
    EXPECT_EQ(state.column_bonus, (Bonuses{5, 12, 20, 1, 7, 9}));
  }
  // The bonuses are credited only at the end of the game; the tally stays
  // on the panel until the next game.
  CreditAllColumns(state);
  // Default settings make the threshold 0, so there is no penalty; three columns credited make the
  // result true.
  EXPECT_TRUE(ApplyLowScorePenalty(state, {}));
  // The 9 covered squares at the start plus 4 moves, plus the credited bonuses 5 + 12 + 9.
  EXPECT_EQ(state.game_score, 13 + 26);
  EXPECT_EQ(state.column_bonus, (Bonuses{0, 0, 20, 1, 7, 0}));
  // Crediting never touches the tally.
  EXPECT_EQ(state.column_bonus_tally, 26);
  ResetAfterGame(state);
  EXPECT_EQ(state.column_bonus_tally, 0);
  EXPECT_EQ(state.columns_credited, 0);
}

TEST(QuelpadEntryTest, SixColumnsOfTwentyTallyAboveNinetyNine) {
  Board board{};
  board[23] = 4;
  // Square 24 is the only open square; the other 23 are covered and scored.
  QuelpadState state = Playing(board, 4, {20, 20, 20, 20, 20, 20});
  ASSERT_EQ(PlayEntry(state, "24"), EntryOutcome::kMoved);
  // Covering square 24 completes all six columns: 6 × 20 = 120, a three-digit tally.
  EXPECT_EQ(state.column_bonus_tally, 120);
}

TEST(QuelpadEndTest, CoveringTheLastSquareEndsTheGameOnTheNextRoll) {
  Board board{};
  board[9] = 7;
  QuelpadState state = Playing(board, 7);
  // 23 covered squares plus this move give 24.
  ASSERT_EQ(PlayEntry(state, "10"), EntryOutcome::kMoved);
  EXPECT_EQ(state.game_score, 24);
  // The next roll is doubles: its extra roll is earned and kept.
  platform::ScriptedRandom random({DrawFor(2, 6), DrawFor(2, 6)});
  RollDice(state, random);
  // A total of 4 matches nothing and all 24 squares are covered, so the board is full and the
  // doubles' roll is not spent.
  EXPECT_EQ(ScanRoll(state), RollScan::kBoardFull);
  EXPECT_EQ(state.extra_rolls, 1);
  AddWinBonus(state);
  // 24 + 5000; the column bonuses are never credited on a full board.
  EXPECT_EQ(state.game_score, 5024);
  EXPECT_EQ(state.columns_credited, 0);
  EXPECT_EQ(state.column_bonus, (Bonuses{5, 12, 20, 1, 7, 9}));
  EXPECT_TRUE(OffersExtraPoints(state));
  ResetAfterGame(state);
  EXPECT_EQ(state.extra_rolls, 1);
}

// Plays the end of a game from a roll whose scan found no move; returns the
// points handed to the first score update.
double PlayEnding(QuelpadState& state, const QuelpadSettings& settings) {
  const RollScan scan = ScanRoll(state);
  EXPECT_NE(scan, RollScan::kSquareMatches);
  EXPECT_NE(scan, RollScan::kExtraRollSpent);
  // Only a blocked game credits its columns.
  if (scan == RollScan::kGameOver) CreditAllColumns(state);
  // kBoardFull short-circuits the ||, so a full board skips the low-score penalty, whatever the
  // threshold.
  if (scan == RollScan::kBoardFull || ApplyLowScorePenalty(state, settings)) {
    AddWinBonus(state);
  }
  return state.game_score;
}

TEST(QuelpadEndTest, EachEndingHandsItsPointsToTheScoreUpdate) {
  struct Case {
    const char* name;
    std::vector<int> covered;
    Bonuses bonuses;
    QuelpadSettings settings;
    double points;
    int columns_credited;
    bool extra_points_offered;
  };
  // Columns 1 to 4 plus squares 5 and 6 give 18 covered squares. With bonuses 5 + 12 + 20 + 1 = 38
  // the score is 56, which is not below the threshold of 56, and four columns add 5000.
  std::vector<int> four_columns_and_two = ColumnSquares({1, 2, 3, 4});
  four_columns_and_two.insert(four_columns_and_two.end(), {5, 6});
  // Columns 1 and 2, and all but the bottom square of the others.
  std::vector<int> two_columns_and_more = ColumnSquares({1, 2});
  for (int square : {3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18}) {
    two_columns_and_more.push_back(square);
  }
  // Every square from 1 to 24, for the full board.
  std::vector<int> all(kSquareCount);
  for (int k = 0; k < kSquareCount; ++k) all[k] = k + 1;
  // One column: column 5's four squares and its bonus of 7 make 11. Two columns: 20 squares plus
  // 12 + 13 make 45, below 100, so -50. Three columns: 12 squares plus 1 + 1 + 1 make 15, replaced
  // by -50, and three columns still bring 5000 for 4950.
  const std::vector<Case> cases = {
      {"first roll blocked, penalty",
       {},
       {1, 1, 1, 1, 1, 1},
       {50, 50},
       -50,
       0,
       false},
      {"first roll blocked, no threshold",
       {},
       {1, 1, 1, 1, 1, 1},
       {0, 50},
       0,
       0,
       true},
      {"one column",
       ColumnSquares({5}),
       {1, 2, 3, 4, 7, 6},
       {10, 50},
       11,
       1,
       true},
      {"below the threshold, two columns",
       two_columns_and_more,
       {12, 13, 1, 1, 1, 1},
       {100, 50},
       -50,
       2,
       false},
      {"four columns",
       four_columns_and_two,
       {5, 12, 20, 1, 7, 9},
       {56, 50},
       5056,
       4,
       true},
      {"three columns below the threshold",
       ColumnSquares({1, 2, 3}),
       {1, 1, 1, 20, 20, 20},
       {100, 50},
       4950,
       3,
       false},
      {"full board", all, {5, 12, 20, 1, 7, 9}, {10000, 50}, 5024, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A total the open board does not hold.
    QuelpadState state = Playing(Covered(kOpenBoard, c.covered), 7, c.bonuses);
    EXPECT_EQ(PlayEnding(state, c.settings), c.points);
    EXPECT_EQ(state.columns_credited, c.columns_credited);
    EXPECT_EQ(OffersExtraPoints(state), c.extra_points_offered);
  }
}

TEST(QuelpadEndTest, ACreditedColumnShowsZeroAndATalliedOneKeepsItsBonus) {
  // Columns 2 and 6 covered: 8 squares, 8 points.
  QuelpadState state = Playing(Covered(kOpenBoard, ColumnSquares({2, 6})), 7);
  CreditCompleteColumn(state, 2, /*tally_only=*/false);
  // Column 3 is still open, so nothing changes.
  CreditCompleteColumn(state, 3, /*tally_only=*/false);
  CreditCompleteColumn(state, 6, /*tally_only=*/true);
  // 8 points plus column 2's bonus of 12. Column 6's bonus of 9 only goes to the tally, and the
  // column keeps its bonus.
  EXPECT_EQ(state.game_score, 8 + 12);
  EXPECT_EQ(state.columns_credited, 1);
  EXPECT_EQ(state.column_bonus_tally, 9);
  EXPECT_EQ(state.column_bonus, (Bonuses{5, 0, 20, 1, 7, 9}));
  EXPECT_EQ(ColumnBonusText(state.column_bonus[1]), "0");
}

TEST(QuelpadEndTest, AQuitCostsThePenaltyAndOffersNoExtraPoints) {
  const QuelpadSettings settings{100, 50};
  QuelpadState first_entry = Playing(kOpenBoard, 6);
  ASSERT_EQ(PlayEntry(first_entry, "Q"), EntryOutcome::kConfirmQuit);
  ApplyQuitPenalty(first_entry, settings);
  // No square is covered, so the score is 0 - 50.
  EXPECT_EQ(first_entry.game_score, -50);
  EXPECT_FALSE(OffersExtraPoints(first_entry));

  // Complete columns earn nothing on a quit.
  QuelpadState later = Playing(Covered(kOpenBoard, ColumnSquares({1})), 6);
  ApplyQuitPenalty(later, settings);
  EXPECT_EQ(later.game_score, 4 - 50);
  EXPECT_EQ(later.columns_credited, 0);
}

TEST(QuelpadGameTest, SeededGamesAlwaysEndWithOnePointPerCoveredSquare) {
  // One state runs all 300 games, so extra rolls carry over. game_score is cleared by hand because
  // ResetAfterGame leaves it alone.
  platform::SeededRandom random(7);
  QuelpadState state;
  const QuelpadSettings settings{0, 0};
  for (int game = 0; game < 300; ++game) {
    SCOPED_TRACE(game);
    DealSquareNumbers(state, random);
    RollAllColumnBonuses(state, random);
    state.game_score = 0;
    RollScan scan;
    int rolls = 0;
    for (;;) {
      // Bounds a game that would never end.
      ASSERT_LT(++rolls, 1000);
      const int extra_rolls = state.extra_rolls;
      RollDice(state, random);
      scan = ScanRoll(state);
      if (scan == RollScan::kBoardFull || scan == RollScan::kGameOver) break;
      if (scan == RollScan::kExtraRollSpent) {
        // Doubles add a roll before the scan spends one.
        EXPECT_EQ(state.extra_rolls,
                  extra_rolls + (state.die1 == state.die2) - 1);
        continue;
      }
      // Finds the first square holding the total; the scan has just reported that one exists.
      int square = 1;
      while (SquareNumber(state, square) != state.dice_total) ++square;
      ASSERT_EQ(PlayEntry(state, std::to_string(square)), EntryOutcome::kMoved);
    }
    int covered = 0;
    for (int number : state.squares) covered += number == 0;
    EXPECT_EQ(state.game_score, covered);
    // A full board is reported exactly when all 24 squares are covered.
    EXPECT_EQ(scan == RollScan::kBoardFull, covered == kSquareCount);
    // Runs the ending and the reset on the same state before the next deal.
    PlayEnding(state, settings);
    ResetAfterGame(state);
  }
}

}  // namespace
}  // namespace games::quelpad
