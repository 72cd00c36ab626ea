#include "games/vashmor/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/vashmor/board.h"
#include "games/vashmor/test_draws.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/shell_fixture.h"

namespace games::vashmor {
namespace {

using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// The cell of a box's letter, on its bottom border.
std::pair<int, int> LetterCell(char letter) {
  const int box = BoxOfLetter(letter);
  return {BoxRow(box) + 3, BoxCol(box) + 9};
}

// Types the two letters of each pair, one turn per pair.
void TypePairs(platform::ScriptedTerminal& script,
               const std::vector<std::string>& pairs) {
  for (const std::string& pair : pairs) script.Keys(pair);
}

double StoredTotal(ShellHarness& harness) {
  shell::RecordFile<shell::PlayerRecord> file;
  if (!file.Load(harness.folder().path() + "VASHMOR.USR")) return -1;
  return file.count() == 1 ? file.Read(1).total_score() : -1;
}

// Counts the reads made while the guess box showed.
int GuessBoxReads(ShellHarness& harness) {
  return ReadsShowing(harness, "Solve The Puzzle");
}

TEST(VashmorRunTest, AGameSolvedAfterMissesAndAWrongGuess) {
  ShellHarness harness(shell::ProgramId::kVashmor);
  harness.WriteConfig();
  harness.folder().Write("VASHMOR.INS", "Match the prizes.\r\n");
  std::vector<double> draws = OrderedGameDraws(40506);
  // The offer draws 901: the dice game, three of one symbol for 500 more.
  for (double draw : {0.9, 0.0, 0.1, 0.2}) draws.push_back(draw);
  harness.SetDraws(draws);

  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();
  // A by its key and the wild card Y by a click on its letter: a match.
  const auto [y_row, y_col] = LetterCell('Y');
  script.Key('a').Click(y_row, y_col);
  // TV and MODEM: a miss.
  script.Keys("CE");
  // The scores, then the help's instructions and digit samples; the play
  // screen comes back after each.
  script.Click(11, 60).Enter();
  script.Key('.')
      .Extended(platform::ExtendedKey::kDown)
      .Enter()
      .Enter()
      .Enter();
  // Z is no box; at the second prompt the first box itself and Enter are
  // asked again silently, a click on Scores is refused.
  script.Key('Z').Key('C').Key('C').Enter().Click(11, 60).Key('D');
  // Solve It! by its key: a wrong guess, back to the turns.
  script.Key('$').Keys("40505").Enter();
  // Ten pairs, then SHOES leaves the CRUISE box B alone and the guess box
  // opens by itself.
  TypePairs(script, {"EF", "GH", "IJ", "KL", "MN", "OP", "QR", "ST", "UV"});
  script.Keys("WX").Keys("40506").Enter();
  script.Enter();  // the dice game's prompt
  script.Key('N').Enter();

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(GuessBoxReads(harness), 5 + 1 + 5 + 1);  // each key and Enter
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 1);
  // The scores mid-game and the final list.
  EXPECT_EQ(ReadsShowing(harness, "VASHMOR'S       TOP         PLAYERS"), 2);
  EXPECT_TRUE(harness.folder().Exists("VASHMOR.KVS"));

  // After the digit samples the board stands as it was: A and Y uncovered
  // (lines of the 4 and the 6), the rest closed, the score after the miss.
  const std::vector<platform::Screen>& reads = script.screens_at_reads();
  size_t samples = 0;
  while (samples < reads.size() &&
         reads[samples].TextAt(1, 73, 6) != std::string(6, '\xDB')) {
    ++samples;
  }
  ASSERT_LT(samples + 1, reads.size());
  const platform::Screen& redrawn = reads[samples + 1];
  EXPECT_EQ(redrawn.TextAt(1, 1, 11), "  \xDD    \xDE   ");
  EXPECT_EQ(redrawn.TextAt(19, 45, 11), "  \xDB\xDB\xDB\xDB\xDB\xDB   ");
  EXPECT_EQ(redrawn.TextAt(12, 1, 11),
            "\xC8" + std::string(8, '\xCD') + "C\xBC");  // C closed
  EXPECT_EQ(redrawn.TextAt(8, 58, 8), "    2450");
  EXPECT_EQ(redrawn.TextAt(20, 58, 16), "Choose 1st Box: ");

  // 2500, one miss and one wrong guess, then 500 extra points.
  shell::PlayerRecord expected;
  expected.set_period_month("12");
  expected.set_player_name("ALICE");
  expected.set_total_score(2850);
  expected.set_games_this_month(1);
  expected.set_last_played("12-16-26");
  expected.set_games_today(1);
  expected.set_record_flag('Y');
  EXPECT_EQ(harness.folder().Read("VASHMOR.USR"), std::string(expected.view()));
}

// In competition mode the first play screen shows the best score of the
// standings file that the uploader left as the score to beat.
TEST(VashmorRunTest, CompetitionShowsTheStandingsBestScoreToBeatAtOnce) {
  ShellHarness harness(shell::ProgramId::kVashmor);
  harness.WriteConfig(/*competition=*/1);
  harness.folder().Write("VASHMOR.KVS",
                         testing_support::StandingsFileOf(
                             {{"ZED", 900}, {"YVES", 14321}, {"XAVER", 7000}}));
  harness.SetDraws(OrderedGameDraws(123));
  auto& script = harness.script();
  script.Enter().Enter().Keys("dora").Enter();
  script.Key('\\').Key('Y').Enter();  // quit at once; the standings

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  const std::vector<platform::Screen>& reads = script.screens_at_reads();
  const auto first = std::find_if(reads.begin(), reads.end(),
                                  [](const platform::Screen& screen) {
                                    return ScreenHas(screen, "Choose 1st Box:");
                                  });
  ASSERT_NE(first, reads.end());
  EXPECT_EQ(first->TextAt(5, 58, 21), "  1 of 187      14321");
}

TEST(VashmorRunTest, QuitGameAsksAndTheGuessBoxBackslashDoesNot) {
  struct Case {
    const char* name;
    bool from_guess_box;
  };
  for (const Case& c : {Case{"quit button", false}, Case{"guess box", true}}) {
    SCOPED_TRACE(c.name);
    ShellHarness harness(shell::ProgramId::kVashmor);
    harness.WriteConfig();
    harness.SetDraws(OrderedGameDraws(123));
    auto& script = harness.script();
    script.Enter().Enter().Keys("bob").Enter();
    script.Keys("AB");  // a match, which earns nothing
    if (c.from_guess_box) {
      script.Key('$').Key('\\').Enter();
    } else {
      // A No returns to the turn; the key typed asks again.
      script.Click(17, 62).Key('N').Key('\\').Key('Y');
    }
    script.Enter();  // the final list
    ASSERT_EQ(harness.Run(InstallGame), 0);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 0);
    EXPECT_EQ(ReadsShowing(harness, "Are you sure you want to QUIT?"),
              c.from_guess_box ? 0 : 2);
    EXPECT_EQ(StoredTotal(harness), 0);
  }
}

TEST(VashmorRunTest, TheLastBoxLeadsIntoTheGuessBox) {
  ShellHarness harness(shell::ProgramId::kVashmor);
  harness.WriteConfig();
  std::vector<double> draws = OrderedGameDraws(7);
  // The offer draws 501: no extra-points game.
  draws.push_back(0.5);
  // The second game after Yes.
  for (double draw : OrderedGameDraws(8)) draws.push_back(draw);
  harness.SetDraws(draws);
  auto& script = harness.script();
  script.Enter().Enter().Keys("carol").Enter();
  TypePairs(script, {"AY", "CD", "EF", "GH", "IJ", "KL", "MN", "OP", "QR", "ST",
                     "UV", "WX"});
  // The guess must follow: a wrong one opens the box again, Esc leaves it.
  script.Keys("1").Enter().Escape();
  // The CRUISE box B alone: choosing it opens the guess box at once.
  script.Key('B').Keys("00007").Enter();
  // Another game, then quit it.
  script.Key('Y');
  script.Key('\\').Key('Y').Enter();

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  // 2500 less the wrong guess.
  EXPECT_EQ(StoredTotal(harness), 2400);
  // The second game, a replay, draws its board over the first game's screen.
  const std::vector<platform::Screen>& reads = script.screens_at_reads();
  const platform::Screen& second_game = reads[reads.size() - 3];
  EXPECT_TRUE(ScreenHas(second_game, " VASHMOR "));
  EXPECT_TRUE(ScreenHas(second_game, "Choose 1st Box:"));
  EXPECT_EQ(second_game.TextAt(4, 10, 1), "A");  // box A closed again
}

}  // namespace
}  // namespace games::vashmor
