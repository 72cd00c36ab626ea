/*
 * Tests the rules without any screen, starting each game from ordered draws so the prizes and the
 * hidden number are fixed. In that layout A and B hold CRUISE, C holds TV, K holds JEWELS and Y
 * holds the wild card. Helpers play a turn's two choices and settle it, or remove boxes directly
 * by clearing their prizes. The cases trace scores from 2500 through misses of 50 and wrong
 * guesses of 100, the one-box end of the board, the solved-game floor, and a whole game as the
 * turn loop drives it.
 */
#include "games/vashmor/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/vashmor/test_draws.h"
#include "platform/random.h"

namespace games::vashmor {
namespace {

VashmorState OrderedGame(int number = 12345) {
  // The remaining check below fails unless StartGame takes exactly the draws listed.
  platform::ScriptedRandom random(OrderedGameDraws(number));
  VashmorState state;
  StartGame(state, random);
  EXPECT_EQ(random.remaining(), 0u);
  return state;
}

// Plays a turn's two valid choices and settles it.
TurnResult Turn(VashmorState& state, char first, char second) {
  // std::string(1, c) builds the one-character entry the input routine would give.
  EXPECT_EQ(ChooseFirstBox(state, std::string(1, first)), FirstChoice::kChosen);
  EXPECT_EQ(ChooseSecondBox(state, std::string(1, second)),
            SecondChoice::kChosen);
  return SettleTurn(state);
}

// Removes boxes from the board as matches do.
void Remove(VashmorState& state, std::string_view letters) {
  for (char letter : letters) {
    state.board.box_prize[BoxOfLetter(letter) - 1].clear();
  }
}

TEST(VashmorTurnTest, NewGameStartsAtTheStartScoreWithAFreshBoard) {
  VashmorState state = OrderedGame(7);
  // The old game's flags, score and removals are set first, so StartGame must reset each of them.
  state.must_solve = 1;
  state.puzzle_solved = 1;
  state.game_score = -300;
  Remove(state, "AB");
  platform::ScriptedRandom random(OrderedGameDraws(99999));
  StartGame(state, random);
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(state.game_score, 2500);
  EXPECT_EQ(state.must_solve, 0);
  EXPECT_EQ(state.puzzle_solved, 0);
  // The hidden number becomes the five-character answer; the guess test shows the zero padding,
  // where 123 becomes 00123.
  EXPECT_EQ(state.board.puzzle_answer, "99999");
  EXPECT_EQ(BoxesLeft(state.board), kBoxCount);
}

TEST(VashmorTurnTest, PrizesMatchWhenEqualOrWild) {
  struct Case {
    const char* first;
    const char* second;
    bool match;
  };
  const std::vector<Case> cases = {
      {"  TV", "  TV", true},    {"CRUISE", "CRUISE", true},
      {" WILD  ", "  TV", true}, {"CRUISE", " WILD  ", true},
      {"CRUISE", "  TV", false}, {" WATCH", " SHOES", false},
      {"TV", "  TV", false},  // only the centred forms stand on the board
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    EXPECT_EQ(PrizesMatch(c.first, c.second), c.match);
  }
}

TEST(VashmorTurnTest, MatchRemovesBothBoxesAndMissCostsFifty) {
  struct Case {
    char first;
    char second;
    TurnResult result;
    double score;
  };
  const std::vector<Case> cases = {
      {'A', 'B', TurnResult::kMatch, 2500},  // CRUISE and CRUISE
      {'Y', 'C', TurnResult::kMatch, 2500},  // the wild card and TV
      {'K', 'Y', TurnResult::kMatch, 2500},  // JEWELS and the wild card
      {'A', 'C', TurnResult::kMiss, 2450},   // CRUISE and TV
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((std::string{c.first, c.second}));
    VashmorState state = OrderedGame();
    EXPECT_EQ(Turn(state, c.first, c.second), c.result);
    EXPECT_EQ(state.game_score, c.score);
    const bool removed = c.result == TurnResult::kMatch;
    EXPECT_EQ(IsRemoved(state.board, BoxOfLetter(c.first)), removed);
    EXPECT_EQ(IsRemoved(state.board, BoxOfLetter(c.second)), removed);
    // A match removes two of the 25 boxes, leaving 23, while a miss leaves all 25.
    EXPECT_EQ(BoxesLeft(state.board), removed ? 23 : 25);
    EXPECT_EQ(state.must_solve, 0);
  }
}

TEST(VashmorTurnTest, MissesLowerTheScoreWithoutABound) {
  VashmorState state = OrderedGame();
  // 51 misses at 50 each from 2500: after 3 the score is 2350, the 50th reaches 0 and the 51st
  // goes to -50, so nothing stops it at 0.
  for (int miss = 1; miss <= 51; ++miss) {
    ASSERT_EQ(Turn(state, 'A', 'C'), TurnResult::kMiss);
    if (miss == 3) {
      EXPECT_EQ(state.game_score, 2350);
    }
  }
  EXPECT_EQ(state.game_score, -50);  // 50 misses reach 0
  EXPECT_EQ(BoxesLeft(state.board), kBoxCount);
}

TEST(VashmorTurnTest, FirstEntryNamesAButtonOrABoxOnTheBoard) {
  struct Case {
    std::string entry;
    FirstChoice choice;
    int first_box;
  };
  // C and D are removed in every case, so C is invalid though it is a letter; lower-case a chooses
  // box 1 and Y chooses box 25.
  const std::vector<Case> cases = {
      {"", FirstChoice::kAskAgain, 0}, {"/", FirstChoice::kScores, 0},
      {".", FirstChoice::kHelp, 0},    {"$", FirstChoice::kSolve, 0},
      {"\\", FirstChoice::kQuit, 0},   {"A", FirstChoice::kChosen, 1},
      {"a", FirstChoice::kChosen, 1},  {"Y", FirstChoice::kChosen, 25},
      {"Z", FirstChoice::kInvalid, 0}, {"5", FirstChoice::kInvalid, 0},
      {"@", FirstChoice::kInvalid, 0}, {"\r", FirstChoice::kInvalid, 0},
      {"C", FirstChoice::kInvalid, 0},  // removed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    VashmorState state = OrderedGame();
    Remove(state, "CD");
    EXPECT_EQ(ChooseFirstBox(state, c.entry), c.choice);
    EXPECT_EQ(state.first_box, c.first_box);
    EXPECT_EQ(state.game_score, 2500);
  }
}

TEST(VashmorTurnTest, SecondEntryAsksAgainUntilAnotherBoxOnTheBoard) {
  struct Case {
    std::string entry;
    SecondChoice choice;
  };
  // A is the first box, so A or a asks again. The button keys and the removed D are invalid, and x
  // chooses box 24.
  const std::vector<Case> cases = {
      {"", SecondChoice::kAskAgain},  {"A", SecondChoice::kAskAgain},
      {"a", SecondChoice::kAskAgain}, {"Z", SecondChoice::kInvalid},
      {"7", SecondChoice::kInvalid},  {"/", SecondChoice::kInvalid},
      {".", SecondChoice::kInvalid},  {"$", SecondChoice::kInvalid},
      {"\\", SecondChoice::kInvalid}, {"D", SecondChoice::kInvalid},
      {"B", SecondChoice::kChosen},   {"x", SecondChoice::kChosen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    VashmorState state = OrderedGame();
    Remove(state, "CD");
    ASSERT_EQ(ChooseFirstBox(state, "A"), FirstChoice::kChosen);
    EXPECT_EQ(ChooseSecondBox(state, c.entry), c.choice);
    EXPECT_EQ(state.first_box, 1);
    EXPECT_EQ(state.second_box,
              c.choice == SecondChoice::kChosen ? BoxOfLetter(c.entry[0]) : 0);
  }
}

TEST(VashmorSolveTest, TwelfthMatchLeavesOneBoxAndTheGuessMustFollow) {
  VashmorState state = OrderedGame();
  // 22 letters removed leave three boxes, which is more than one, so the end is not reached yet.
  Remove(state, "ABCDEFGHIJKLMNOPQRSTUV");  // W, X and Y left
  EXPECT_FALSE(CheckBoardCleared(state));
  // Matching X with Y leaves only W, which sets must_solve.
  EXPECT_EQ(Turn(state, 'X', 'Y'), TurnResult::kBoardCleared);
  EXPECT_EQ(state.must_solve, 1);
  EXPECT_EQ(BoxesLeft(state.board), 1);

  // While the guess must follow a wrong one opens the box again; a cancel
  // returns to the turn free of charge.
  EXPECT_EQ(PlayGuess(state, false, "99999"), GuessResult::kWrongAgain);
  // 2500 minus 100 for the wrong guess.
  EXPECT_EQ(state.game_score, 2400);
  EXPECT_EQ(PlayGuess(state, true, "12345"), GuessResult::kCancelled);
  EXPECT_EQ(state.game_score, 2400);
  EXPECT_EQ(state.puzzle_solved, 0);

  // The box left has no partner: choosing it leads into the guess box
  // instead of a second prompt that nothing answers.
  EXPECT_EQ(ChooseFirstBox(state, "W"), FirstChoice::kLastBox);
  // W is on the board but alone, so it gives kLastBox, while X is already removed and invalid.
  EXPECT_EQ(ChooseFirstBox(state, "X"), FirstChoice::kInvalid);
  EXPECT_EQ(PlayGuess(state, false, "12345"), GuessResult::kCorrect);
  EXPECT_EQ(state.puzzle_solved, 1);
  // 2400 stays, since it is above the least solved score of 100.
  EXPECT_EQ(state.game_score, 2400);
  // The box left keeps its prize: only a redraw's board knows it is open.
  EXPECT_FALSE(IsRemoved(state.board, BoxOfLetter('W')));
}

TEST(VashmorSolveTest, GuessIsComparedOnTheFiveCharacters) {
  struct Case {
    bool must_solve;
    std::string text;
    GuessResult result;
    double score;
  };
  const std::vector<Case> cases = {
      {false, "00123", GuessResult::kCorrect, 1800},
      {false, "123", GuessResult::kWrong, 1700},
      {false, "0123", GuessResult::kWrong, 1700},
      {false, " 00123", GuessResult::kWrong, 1700},
      {false, "", GuessResult::kWrong, 1700},
      {true, "00124", GuessResult::kWrongAgain, 1700},
      {true, "\\", GuessResult::kQuitProgram, 0},
      {false, "\\", GuessResult::kQuitProgram, 0},
      {false, "\\\\", GuessResult::kWrong, 1700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VashmorState state = OrderedGame(123);
    state.game_score = 1800;
    state.must_solve = c.must_solve ? 1 : 0;
    EXPECT_EQ(PlayGuess(state, false, c.text), c.result);
    EXPECT_EQ(state.game_score, c.score);
    EXPECT_EQ(state.puzzle_solved, c.result == GuessResult::kCorrect ? 1 : 0);
  }
}

TEST(VashmorSolveTest, SolvedGameKeepsItsPointsButAtLeastOneHundred) {
  const std::vector<std::pair<double, double>> cases = {
      {40, 100}, {-700, 100}, {99, 100}, {100, 100}, {1800, 1800}};
  for (const auto& [score, points] : cases) {
    SCOPED_TRACE(score);
    VashmorState state = OrderedGame(7);
    state.game_score = score;
    // Number 7 gives the answer 00007.
    ASSERT_EQ(PlayGuess(state, false, "00007"), GuessResult::kCorrect);
    EXPECT_EQ(state.game_score, points);
  }
}

TEST(VashmorSolveTest, QuitGameScoresNothing) {
  VashmorState state = OrderedGame();
  EXPECT_EQ(ChooseFirstBox(state, "\\"), FirstChoice::kQuit);
  QuitGame(state);
  EXPECT_EQ(state.game_score, 0);
}

TEST(VashmorGameTest, AWholeGameDrivenAsTheTurnLoopDrivesIt) {
  platform::ScriptedRandom random(OrderedGameDraws(40506));
  VashmorState state;
  StartGame(state, random);
  // A pair with the wild card, two misses and a wrong guess, then eleven
  // pairs, which leave the CRUISE box B alone.
  ASSERT_EQ(Turn(state, 'A', 'Y'), TurnResult::kMatch);
  ASSERT_EQ(Turn(state, 'C', 'E'), TurnResult::kMiss);
  // A was removed by the first match, so choosing it again is invalid and costs nothing.
  ASSERT_EQ(ChooseFirstBox(state, "A"), FirstChoice::kInvalid);
  ASSERT_EQ(Turn(state, 'E', 'G'), TurnResult::kMiss);
  // A wrong guess without must_solve is charged 100 and returns to the turn.
  ASSERT_EQ(PlayGuess(state, false, "40505"), GuessResult::kWrong);
  for (const char* pair :
       {"CD", "EF", "GH", "IJ", "KL", "MN", "OP", "QR", "ST", "UV"}) {
    ASSERT_EQ(Turn(state, pair[0], pair[1]), TurnResult::kMatch) << pair;
  }
  EXPECT_EQ(BoxesLeft(state.board), 3);
  ASSERT_EQ(Turn(state, 'W', 'X'), TurnResult::kBoardCleared);
  // 2500 minus two misses of 50 and one wrong guess of 100 is 2300.
  EXPECT_EQ(state.game_score, 2500 - 2 * 50 - 100);
  ASSERT_EQ(PlayGuess(state, false, "40506"), GuessResult::kCorrect);
  // The score is already above 100, so the correct guess keeps 2300.
  EXPECT_EQ(state.game_score, 2300);
  // Only the start took draws; the turns and guesses used none.
  EXPECT_EQ(random.remaining(), 0u);
}

}  // namespace
}  // namespace games::vashmor
