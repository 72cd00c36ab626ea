#include "games/veltrune/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/screen_checks.h"

namespace games::veltrune {
namespace {

using testing_support::DrawFor;

// A game under way with start letter `start` and letter A worth 65, B 66
// and so on to Z at 90.
VeltruneState Playing(char start) {
  VeltruneState state;
  for (int i = 0; i < kLetterCount; ++i) state.letter_values[i] = 65 + i;
  state.start_letter = start;
  state.step_words.fill(std::string(1, start));
  state.step_scores[0] = LetterValue(state, start);
  state.game_score = state.step_scores[0];
  return state;
}

TEST(VeltruneRulesTest, StartGameDrawsValuesThenAnUnusedStartLetter) {
  std::vector<double> draws;
  // A: 64 and 1 fall outside 65 to 90 and are drawn again; then 77.
  for (int value : {64, 1, 77}) draws.push_back(DrawFor(value, 90));
  // B to Z: 90, 65, 66, ... as the letter goes.
  for (int i = 1; i < kLetterCount; ++i) {
    draws.push_back(DrawFor(i == 1 ? 90 : 63 + i, 90));
  }
  // The start letter: C is used in this cycle, so D.
  draws.push_back(DrawFor(3, 26));
  draws.push_back(DrawFor(4, 26));
  platform::ScriptedRandom random(draws);
  StartLetterCycle cycle;
  cycle.used[2] = true;
  cycle.games = 1;
  VeltruneState state;
  state.game_score = 555;
  StartGame(state, cycle, random);

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(state.letter_values[0], 77);
  EXPECT_EQ(state.letter_values[1], 90);
  EXPECT_EQ(state.letter_values[25], 88);
  EXPECT_EQ(state.start_letter, 'D');
  EXPECT_TRUE(cycle.used[3]);
  EXPECT_EQ(cycle.games, 2);
  // The first prompt finds step 1 filled and scored.
  for (const std::string& word : state.step_words) EXPECT_EQ(word, "D");
  EXPECT_EQ(state.step_scores, (std::array<int, kStepCount>{
                                   LetterValue(state, 'D'), 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state.game_score, LetterValue(state, 'D'));
  EXPECT_FALSE(BoardFull(state));
}

TEST(VeltruneRulesTest, EachCycleOf26GamesUsesEveryStartLetterOnce) {
  platform::SeededRandom random(7);
  StartLetterCycle cycle;
  VeltruneState state;
  for (int cycle_number = 1; cycle_number <= 3; ++cycle_number) {
    std::set<char> letters;
    for (int game = 1; game <= kLetterCount; ++game) {
      StartGame(state, cycle, random);
      letters.insert(state.start_letter);
      EXPECT_EQ(cycle.games, game);
    }
    EXPECT_EQ(letters.size(), 26u) << cycle_number;
  }
  // Game 79 begins a new cycle: only its own letter is used.
  StartGame(state, cycle, random);
  EXPECT_EQ(cycle.games, 1);
  for (int i = 0; i < kLetterCount; ++i) {
    EXPECT_EQ(cycle.used[i], 'A' + i == state.start_letter);
  }
}

TEST(VeltruneRulesTest, CommandsWinOverWordsOfTheStartLetter) {
  const struct {
    const char* entry;
    char start;
    EntryKind kind;
  } cases[] = {
      {"H", 'C', EntryKind::kHelp},         {"A", 'A', EntryKind::kAbout},
      {"I", 'I', EntryKind::kInstructions}, {"S", 'S', EntryKind::kScores},
      {"Q", 'Q', EntryKind::kQuit},         {"SO", 'S', EntryKind::kWord},
      {"QUIZ", 'Q', EntryKind::kWord},      {"C", 'C', EntryKind::kWord},
      {"CAT", 'C', EntryKind::kWord},       {"DOG", 'C', EntryKind::kIgnored},
      {"", 'C', EntryKind::kIgnored},       {"HA", 'C', EntryKind::kIgnored},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyEntry(c.entry, c.start), c.kind) << c.entry;
  }
}

TEST(VeltruneRulesTest, AWordFillsTheStepOfItsLengthOnce) {
  VeltruneState state = Playing('S');  // S 83, O 79, N 78, T 84
  const struct {
    const char* word;
    Placement placement;
    int step_score;  // of the word's step afterwards
    int game_score;
  } moves[] = {
      {"SO", Placement::kPlaced, 83 + 79, 83 + 83 + 79},
      {"ST", Placement::kStepTaken, 83 + 79, 83 + 83 + 79},
      {"S", Placement::kNoStep, 83, 83 + 83 + 79},
      {"SON", Placement::kPlaced, 83 + 79 + 78, 83 + 83 + 79 + 83 + 79 + 78},
      {"SOT", Placement::kStepTaken, 83 + 79 + 78, 83 + 83 + 79 + 83 + 79 + 78},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.word);
    EXPECT_EQ(PlaceWord(state, move.word), move.placement);
    const size_t step = std::string(move.word).size() - 1;
    EXPECT_EQ(state.step_scores[step], move.step_score);
    EXPECT_EQ(state.game_score, move.game_score);
  }
  EXPECT_EQ(state.step_words[1], "SO");
  EXPECT_EQ(state.step_words[2], "SON");
  EXPECT_EQ(state.step_words[3], "S");
}

TEST(VeltruneRulesTest, AFullBoardEarnsTheBonusAtTheNextTurn) {
  VeltruneState state = Playing('A');
  const char* words[] = {"AX", "AXE", "ABLE", "ALONE", "ANIMAL", "ANOTHER"};
  for (const char* word : words) {
    EXPECT_FALSE(ApplyCompletionBonus(state, 2500)) << word;
    ASSERT_EQ(PlaceWord(state, word), Placement::kPlaced);
  }
  // 28 letters at 65 to 90 each; the last word does not add the bonus yet.
  const int board = state.game_score;
  EXPECT_TRUE(BoardFull(state));
  EXPECT_GE(board, 28 * 65);
  EXPECT_LE(board, 28 * 90);
  // The bonus at the top of its range is kept exactly.
  EXPECT_TRUE(ApplyCompletionBonus(state, 32767));
  EXPECT_EQ(state.game_score, board + 32767);
  EXPECT_EQ(GamePoints(state.game_score), board + 32767);

  ClearSteps(state);
  EXPECT_EQ(state.game_score, 0);
  for (int n = 0; n < kStepCount; ++n) {
    EXPECT_EQ(state.step_words[n], "");
    EXPECT_EQ(state.step_scores[n], 0);
  }
}

TEST(VeltruneRulesTest, TheEndOfAGameScoresOrCostsTheTotal) {
  const struct {
    int game_score;
    int points;
    bool offer;
  } cases[] = {
      {77, -1000, false},   // quit before a word: 1000 off
      {90, -1000, false},   // the start letter alone
      {65, -1000, false},   //
      {91, 91, false},      // quit after a word: its points kept
      {1499, 1499, false},  //
      {1500, 1500, true},   // from 1500, the extra-points offer
      {4320, 4320, true},   // a full board with its bonus
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game_score);
    EXPECT_EQ(GamePoints(c.game_score), c.points);
    EXPECT_EQ(OffersExtraPoints(c.game_score), c.offer);
  }
}

}  // namespace
}  // namespace games::veltrune
