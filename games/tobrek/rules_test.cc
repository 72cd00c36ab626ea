/*
 * Checks the dice game's rules as rules.h exposes them: board layouts, starting a game, validating
 * and playing entries, rolling, row scoring and the bonus round. Playing and InBonusRound set
 * fields directly after StartGame, so each case starts from a known board and roll without playing
 * up to it. platform::ScriptedRandom hands out fixed draws in order, and DrawFor gives the draw
 * for a chosen die face, so every roll is known in advance. An empty source shows that a call took
 * no draw. The calls run in the order StartGame, then BeginMainPass and PlayEntry for each turn,
 * then Roll and PlayBonusEntry in the bonus round, ending with ScoreFinishedGame.
 */
#include "games/tobrek/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/screen_checks.h"

namespace games::tobrek {
namespace {

// The nine digits in order at the even indices with blanks between, 17 characters; it is layout 0
// and the bonus board StartGame sets.
constexpr char kFull[] = "1 2 3 4 5 6 7 8 9";

using testing_support::DrawFor;

// The two draws that roll these dice.
std::vector<double> Dice(int die1, int die2) {
  // One draw per die, die1's first, so a ScriptedRandom built from several pairs rolls them in
  // turn.
  return {DrawFor(die1, 6), DrawFor(die2, 6)};
}

// A game under way on `board` with `total` rolled, past its first turn.
TobrekState Playing(std::string board, int total, int markers = 0) {
  TobrekState state;
  // Draw 0 picks layout 1, which the next line replaces; StartGame still resets the score, flags
  // and turn.
  StartGame(state, 0);
  state.number_board = std::move(board);
  // Kept in step with the replaced board.
  state.remaining_sum = RemainingSum(state.number_board);
  state.dice_total = total;
  state.insurance_markers = markers;
  // Turn 2 is past the first entry, so a Q here is refused rather than offered.
  state.turn_number = 2;
  return state;
}

// The same game in its bonus round.
TobrekState InBonusRound(std::string bonus_board, int total) {
  // An all-blank main board is the 400 of three cleared rows, the score set next; the bonus board
  // BeginBonusRound sets is then replaced.
  TobrekState state = Playing("                 ", total);
  state.game_score = 400;
  BeginBonusRound(state);
  state.bonus_board = std::move(bonus_board);
  return state;
}

// Nine even positions holding a set equal to the nine digits means each digit appears exactly
// once, with a blank at every odd index.
TEST(TobrekLayoutsTest, EveryLayoutHoldsTheNineDigitsInThreeRows) {
  for (int i = 0; i < kLayoutCount; ++i) {
    SCOPED_TRACE(i);
    const std::string_view layout = kBoardLayouts[i];
    ASSERT_EQ(layout.size(), 17u);
    std::set<char> digits;
    for (size_t c = 0; c < layout.size(); ++c) {
      if (c % 2 == 1) {
        EXPECT_EQ(layout[c], ' ');
      } else {
        digits.insert(layout[c]);
      }
    }
    EXPECT_EQ(digits,
              std::set<char>({'1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  }
  EXPECT_EQ(kBoardLayouts[0], kFull);
}

// The draws here fit layout 1 + floor(draw × 16): 0.0 gives 1, 0.5 gives 9, 0.9999 gives 16, and
// 1.0 is held at 16. StartGame also clears the score and bonus flag, sets turn 1 and restores the
// full bonus board.
TEST(TobrekStartTest, DrawsOneOfTheSixteenMainLayouts) {
  TobrekState state;
  state.game_score = 650;
  state.bonus_reached_flag = 1;
  state.turn_number = 7;
  StartGame(state, 0.0);
  EXPECT_EQ(state.layout_index, 1);
  EXPECT_EQ(state.number_board, kBoardLayouts[1]);
  EXPECT_EQ(state.bonus_board, kFull);
  EXPECT_EQ(state.game_score, 0);
  EXPECT_EQ(state.bonus_reached_flag, 0);
  EXPECT_EQ(state.turn_number, 1);
  StartGame(state, 0.9999);
  EXPECT_EQ(state.layout_index, 16);
  EXPECT_EQ(state.number_board, kBoardLayouts[16]);
  // A faulty source's 1.0 stays inside the sixteen.
  StartGame(state, 1.0);
  EXPECT_EQ(state.layout_index, 16);
}

// BoardRows takes the 5-character slices at 0, 6 and 12, dropping the separators at 5 and 11;
// RemainingSum skips blanks: 1+3+8+5+9+2+4+6 = 38.
TEST(TobrekRulesTest, BoardRowsSplitAtTheSeparators) {
  EXPECT_EQ(BoardRows("1 3 8 5 9 2 4   6"),
            (std::array<std::string, 3>{"1 3 8", "5 9 2", "4   6"}));
  EXPECT_EQ(RemainingSum("1 3 8 5 9 2 4   6"), 38);
}

// character is the offending entry character for kInvalidNumber and 0 for the other verdicts.
struct ValidationCase {
  const char* name;
  std::string board;
  std::string entry;
  int total;
  Verdict verdict;
  char character;
};

// The cases fix the order of checks. First the whole entry must read as a number no larger than
// 9999 with a nonzero first digit (empty, leading blank, letter, "0" and "03" give kOutOfRange).
// Next its digit sum must equal the total: "22" against 5 fails there before its repeat is seen.
// Then each character must still stand on the board, left to right: "30" against 3 sums to 3 and
// fails on '0', and "63" reports '6' though 3 is gone too. Repeats come last: "33" on a board
// without 3 is kInvalidNumber.
TEST(TobrekRulesTest, ValidateRemovalMakesItsChecksInOrder) {
  const std::string without3 = "1 2   4 5 6 7 8 9";
  const std::vector<ValidationCase> cases = {
      {"digits in order", kFull, "45", 9, Verdict::kAccepted, 0},
      {"digits reversed", kFull, "54", 9, Verdict::kAccepted, 0},
      {"one digit", kFull, "9", 9, Verdict::kAccepted, 0},
      {"four digits", kFull, "1234", 10, Verdict::kAccepted, 0},
      {"digit twice", kFull, "22", 4, Verdict::kDuplicate, 0},
      {"zero after the sum passes", kFull, "30", 3, Verdict::kInvalidNumber,
       '0'},
      {"trailing blank", kFull, "3 ", 3, Verdict::kDuplicate, 0},
      {"removed number", without3, "3", 3, Verdict::kInvalidNumber, '3'},
      {"board before repeat", without3, "33", 6, Verdict::kInvalidNumber, '3'},
      {"first character first", "1 2   4 5   7 8 9", "63", 9,
       Verdict::kInvalidNumber, '6'},
      {"leading zero", kFull, "03", 3, Verdict::kOutOfRange, 0},
      {"letter after a digit", kFull, "1A", 1, Verdict::kInvalidNumber, 'A'},
      {"sum before duplicate", kFull, "22", 5, Verdict::kNotEqual, 0},
      {"sum before zero", kFull, "30", 4, Verdict::kNotEqual, 0},
      {"sum differs", kFull, "12", 4, Verdict::kNotEqual, 0},
      {"empty", kFull, "", 3, Verdict::kOutOfRange, 0},
      {"leading blank", kFull, " 3", 3, Verdict::kOutOfRange, 0},
      {"letter", kFull, "A", 3, Verdict::kOutOfRange, 0},
      {"zero", kFull, "0", 3, Verdict::kOutOfRange, 0},
      {"above 9999 as text", kFull, "9:", 9, Verdict::kOutOfRange, 0},
  };
  for (const ValidationCase& c : cases) {
    // The name tags each failed expectation with its case.
    SCOPED_TRACE(c.name);
    const Validation v = ValidateRemoval(c.board, c.entry, c.total);
    EXPECT_EQ(v.verdict, c.verdict);
    EXPECT_EQ(v.character, c.character);
  }
}

// 4 and 5 stand at indices 6 and 8 and both become blanks in either typed order. The turn goes
// from 2 to 3, remaining_sum from 45 to 36, and no_reroll_flag is cleared so the next pass rolls.
TEST(TobrekEntryTest, AcceptedEntryBlanksItsNumbersInEitherOrder) {
  for (const char* entry : {"45", "54"}) {
    SCOPED_TRACE(entry);
    TobrekState state = Playing(kFull, 9);
    EXPECT_EQ(PlayEntry(state, entry).outcome, Outcome::kAccepted);
    EXPECT_EQ(state.number_board, "1 2 3     6 7 8 9");
    EXPECT_EQ(state.turn_number, 3);
    EXPECT_EQ(state.remaining_sum, 36);
    EXPECT_EQ(state.no_reroll_flag, 0);
  }
}

// Refusals, an empty entry and the letters S and H leave board and turn alone; Q is refused only
// because Playing starts on turn 2.
TEST(TobrekEntryTest, RefusalsKeepTheRollAndTheBoard) {
  struct Case {
    std::string entry;
    Outcome outcome;
    Verdict verdict;
    char character;
  };
  const std::vector<Case> cases = {
      {"30", Outcome::kRefused, Verdict::kInvalidNumber, '0'},
      {"3 ", Outcome::kRefused, Verdict::kDuplicate, 0},
      {"13", Outcome::kRefused, Verdict::kNotEqual, 0},
      {"", Outcome::kIgnored, Verdict::kAccepted, 0},
      {"Q", Outcome::kQuitRefused, Verdict::kAccepted, 0},
      {"S", Outcome::kScores, Verdict::kAccepted, 0},
      {"H", Outcome::kHelp, Verdict::kAccepted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TobrekState state = Playing(kFull, 3);
    state.die1 = 1;
    state.die2 = 2;
    const EntryResult result = PlayEntry(state, c.entry);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.character, c.character);
    EXPECT_EQ(state.number_board, kFull);
    EXPECT_EQ(state.turn_number, 2);
    // The next pass keeps the roll: it draws nothing.
    platform::ScriptedRandom no_draws({});
    // Succeeding on an empty source shows the pass kept the roll instead of drawing.
    ASSERT_TRUE(BeginMainPass(state, no_draws));
    EXPECT_EQ(state.dice_total, 3);
    EXPECT_EQ(state.no_reroll_flag, 0);
  }
}

// Turn 1, straight after StartGame, is where Q asks for confirmation, and the flag set there keeps
// the roll if the player declines. "13" matches the total 4 and moves play to turn 2, where Q is
// refused and the flag is left set.
TEST(TobrekEntryTest, QuitIsOfferedOnlyOnTheFirstEntry) {
  TobrekState state;
  StartGame(state, 0.0);
  state.dice_total = 4;
  EXPECT_EQ(PlayEntry(state, "Q").outcome, Outcome::kConfirmQuit);
  EXPECT_EQ(state.no_reroll_flag, 1);  // a No keeps the roll
  ASSERT_EQ(PlayEntry(state, "13").outcome, Outcome::kAccepted);
  EXPECT_EQ(PlayEntry(state, "Q").outcome, Outcome::kQuitRefused);
  EXPECT_EQ(state.no_reroll_flag, 1);
}

// Doubles add one marker per roll: 2+2 takes the count from 1 to 2. "22" is refused as a repeat,
// so the roll is kept; the next pass, with the source used up, takes no draw and adds no second
// marker. Roll itself draws anew: 6+5 makes 11 with no marker.
TEST(TobrekRollTest, DoublesAddOneMarkerAndAKeptRollAddsNoMore) {
  TobrekState state = Playing(kFull, 0, 1);
  platform::ScriptedRandom random(Dice(2, 2));
  ASSERT_TRUE(BeginMainPass(state, random));
  EXPECT_EQ(state.die1, 2);
  EXPECT_EQ(state.die2, 2);
  EXPECT_EQ(state.dice_total, 4);
  EXPECT_EQ(state.insurance_markers, 2);
  EXPECT_EQ(PlayEntry(state, "22").verdict, Verdict::kDuplicate);
  ASSERT_TRUE(BeginMainPass(state, random));  // no draws left to take
  EXPECT_EQ(state.insurance_markers, 2);

  // A roll that is not doubles adds nothing.
  platform::ScriptedRandom mixed(Dice(6, 5));
  Roll(state, mixed);
  EXPECT_EQ(state.dice_total, 11);
  EXPECT_EQ(state.insurance_markers, 2);

  // A faulty source's 1.0 rolls a 6, never a 7.
  Roll(state, 1.0, 0.0);
  EXPECT_EQ(state.die1, 6);
  // The 0.0 draw rolls a 1 on the second die, so the total is 6 + 1.
  EXPECT_EQ(state.dice_total, 7);
}

// "0" with markers in hand spends one (2 to 1) and the next pass draws a fresh roll; with none
// left it ends the game and scores the board as it stands.
TEST(TobrekEntryTest, ZeroSpendsAMarkerOrEndsTheGame) {
  TobrekState state = Playing("1 2 3 4 5        ", 12, 2);
  EXPECT_EQ(PlayEntry(state, "0").outcome, Outcome::kMarkerSpent);
  EXPECT_EQ(state.insurance_markers, 1);
  platform::ScriptedRandom random(Dice(3, 4));
  ASSERT_TRUE(BeginMainPass(state, random));  // a new roll
  EXPECT_EQ(state.dice_total, 7);

  state.insurance_markers = 0;
  EXPECT_EQ(PlayEntry(state, "0").outcome, Outcome::kGameOver);
  EXPECT_EQ(state.game_score, 250);  // row 3 is empty
}

// After "2" only the 1 remains, which no two dice can total, so BeginMainPass ends the game
// without drawing and returns false. remaining_sum then reads 0, and rows 2 and 3 are scored as
// cleared: 100 + 250 = 350.
TEST(TobrekEntryTest, OnlyTheOneLeftEndsTheGameBeforeTheNextRoll) {
  TobrekState state = Playing("1   2            ", 2);
  ASSERT_EQ(PlayEntry(state, "2").outcome, Outcome::kAccepted);
  platform::ScriptedRandom no_draws({});
  EXPECT_FALSE(BeginMainPass(state, no_draws));
  EXPECT_EQ(state.remaining_sum, 0);
  EXPECT_EQ(state.game_score, 350);

  // With the 1 and another number left the game goes on.
  state = Playing("1   2            ", 2);
  // With 1 and 2 left a roll can still match, so the pass draws 1+2 and play goes on.
  platform::ScriptedRandom random(Dice(1, 2));
  EXPECT_TRUE(BeginMainPass(state, random));
}

// ScoreClearedRows overwrites any earlier score with the sum for its cleared rows: 50 for row 1,
// 100 for row 2, 250 for row 3 (rows 1 and 2 give 150). It returns true only when all three are
// clear, for 400.
TEST(TobrekScoreTest, RowPointsAreRecountedFromScratch) {
  struct Case {
    std::string board;
    double score;
  };
  const std::vector<Case> cases = {
      {kFull, 0},
      {"      6 7 8 9 1 2", 50},
      {"1 2 3       4 5 6", 100},
      {"1 2 3 4 5 6      ", 250},
      {"            7 8 9", 150},
      {"                 ", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    TobrekState state = Playing(c.board, 0);
    state.game_score = 999;
    EXPECT_EQ(ScoreClearedRows(state), c.score == 400);
    EXPECT_EQ(state.game_score, c.score);
  }
}

// Clearing the board pays 100 per marker: 3 markers give 300 on top of 400, 700 in all, and none
// are left.
TEST(TobrekBonusTest, ClearingTheBoardPaysTheMarkersAndBeginsTheBonusRound) {
  TobrekState state = Playing("            7    ", 7, 3);
  const EntryResult result = PlayEntry(state, "7");
  EXPECT_EQ(result.outcome, Outcome::kBonusRound);
  EXPECT_EQ(result.markers_paid, 300);
  EXPECT_EQ(state.game_score, 700);
  EXPECT_EQ(state.insurance_markers, 0);
  EXPECT_EQ(state.bonus_reached_flag, 1);
  EXPECT_EQ(state.no_reroll_flag, 0);

  // Doubles in the bonus round earn nothing.
  platform::ScriptedRandom random(Dice(3, 3));
  Roll(state, random);
  EXPECT_EQ(state.dice_total, 6);
  EXPECT_EQ(state.insurance_markers, 0);
}

// The bonus board lacks the 2 and the total is 2. "1" misses the total, "11" matches it but
// repeats, and "2" is no longer on the board. Unlike the main game, H and Q are ignored.
TEST(TobrekBonusTest, BonusRoundRefusesLikeTheMainGame) {
  struct Case {
    std::string entry;
    Outcome outcome;
    Verdict verdict;
    char character;
  };
  const std::vector<Case> cases = {
      {"1", Outcome::kRefused, Verdict::kNotEqual, 0},
      {"11", Outcome::kRefused, Verdict::kDuplicate, 0},
      {"2", Outcome::kRefused, Verdict::kInvalidNumber, '2'},
      {"H", Outcome::kIgnored, Verdict::kAccepted, 0},
      {"Q", Outcome::kIgnored, Verdict::kAccepted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TobrekState state = InBonusRound("1   3 4 5 6 7 8 9", 2);
    const EntryResult result = PlayBonusEntry(state, c.entry, false);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.character, c.character);
    EXPECT_EQ(state.bonus_board, "1   3 4 5 6 7 8 9");
    EXPECT_EQ(state.bonus_numbers_removed, 0);
  }
}

// The entries remove 9, 8+3 and 7+4, five numbers. BonusPoints gives the 400 game score plus 100
// per number removed: 400 + 500 = 900.
TEST(TobrekBonusTest, ZeroEndsTheBonusRoundWithTheNumbersPaid) {
  TobrekState state = InBonusRound(kFull, 0);
  const std::vector<std::pair<int, std::string>> removals = {
      {9, "9"}, {11, "83"}, {11, "74"}};
  for (const auto& [total, entry] : removals) {
    state.dice_total = total;
    ASSERT_EQ(PlayBonusEntry(state, entry, false).outcome, Outcome::kAccepted);
  }
  EXPECT_EQ(state.bonus_board, "1 2     5 6      ");
  EXPECT_EQ(state.bonus_numbers_removed, 5);
  EXPECT_EQ(BonusPoints(state), 900);
  EXPECT_EQ(PlayBonusEntry(state, "0", false).outcome, Outcome::kGameOver);
  EXPECT_EQ(ScoreFinishedGame(state), 900);
}

// Removing the last two numbers brings the count to 9 and the bonus to 900, and a cleared board in
// competition mode adds 5000. Stopping at 8 pays 800 and no extra; the game ends because the lone
// 1 cannot be rolled.
TEST(TobrekBonusTest, ClearedBonusBoardPaysEveryNumber) {
  struct Case {
    std::string board;
    int removed_before;
    std::string entry;
    bool competition;
    double final_score;
  };
  const std::vector<Case> cases = {
      {"1 2              ", 7, "12", false, 400 + 900},
      {"1 2              ", 7, "12", true, 400 + 900 + 5000},
      // Stopping one short: only the 1 is left, which no roll matches.
      {"1 2 3            ", 6, "23", false, 400 + 800},
      {"1 2 3            ", 6, "23", true, 400 + 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board + (c.competition ? " competition" : ""));
    // The entry's digit sum becomes the roll, so each entry matches its total.
    TobrekState state = InBonusRound(c.board, RemainingSum(c.entry));
    state.bonus_numbers_removed = c.removed_before;
    const EntryResult result = PlayBonusEntry(state, c.entry, c.competition);
    EXPECT_EQ(result.outcome, Outcome::kGameOver);
    EXPECT_EQ(ScoreFinishedGame(state), c.final_score);
  }
}

// The 2 markers survive the end of a game without a bonus round and StartGame(0.5), which draws
// layout 9. The new board's pass rolls normally, and "0" spends a carried marker.
TEST(TobrekGameTest, MarkersLeftWithoutABonusRoundCarryToTheNextGame) {
  TobrekState state = Playing("1   2            ", 2, 2);
  ASSERT_EQ(PlayEntry(state, "2").outcome, Outcome::kAccepted);
  platform::ScriptedRandom no_draws({});
  ASSERT_FALSE(BeginMainPass(state, no_draws));
  StartGame(state, 0.5);
  EXPECT_EQ(state.insurance_markers, 2);
  EXPECT_EQ(state.number_board, kBoardLayouts[9]);
  // The finished game's remaining sum does not end the new one.
  platform::ScriptedRandom random(Dice(5, 6));
  EXPECT_TRUE(BeginMainPass(state, random));
  EXPECT_EQ(PlayEntry(state, "0").outcome, Outcome::kMarkerSpent);
  EXPECT_EQ(state.insurance_markers, 1);
}

TEST(TobrekGameTest, AWholeGameDrivenAsTheTurnLoopDrivesIt) {
  // Layout 1, "1 3 8 5 9 2 4 7 6": the second roll is doubles, one entry is
  // refused and retried on the kept roll, and the bonus round ends on "0".
  std::vector<double> draws = {DrawFor(1, 16)};
  for (const auto& [die1, die2] : std::vector<std::pair<int, int>>{
           {4, 5}, {6, 6}, {6, 5}, {4, 3}, {1, 5}, {2, 2}, {1, 1}}) {
    for (double draw : Dice(die1, die2)) draws.push_back(draw);
  }
  platform::ScriptedRandom random(draws);
  TobrekState state;
  StartGame(state, random.Next());
  const std::vector<std::pair<std::string, Outcome>> main_entries = {
      {"45", Outcome::kAccepted},  {"39", Outcome::kAccepted},
      {"821", Outcome::kAccepted}, {"76", Outcome::kRefused},
      {"7", Outcome::kAccepted},   {"6", Outcome::kBonusRound}};
  // The rolls are 9, 12 (doubles, one marker), 11, 7, 7 kept, then 6; five accepted entries take
  // the turn from 1 to 6.
  for (const auto& [entry, outcome] : main_entries) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(BeginMainPass(state, random));
    ASSERT_EQ(PlayEntry(state, entry).outcome, outcome);
  }
  EXPECT_EQ(state.game_score, 500);  // 400 and one marker
  EXPECT_EQ(state.turn_number, 6);
  // 2+2 and 1+1 match "4" and "2" and add no markers: 500 + 2 × 100 = 700.
  for (const char* entry : {"4", "2"}) {
    Roll(state, random);
    ASSERT_EQ(PlayBonusEntry(state, entry, false).outcome, Outcome::kAccepted);
  }
  EXPECT_EQ(state.insurance_markers, 0);
  EXPECT_EQ(PlayBonusEntry(state, "0", false).outcome, Outcome::kGameOver);
  EXPECT_EQ(ScoreFinishedGame(state), 700);
  // Every draw was used: 1 + 7 × 2 = 15.
  EXPECT_EQ(random.remaining(), 0u);
}

}  // namespace
}  // namespace games::tobrek
