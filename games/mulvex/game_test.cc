#include "games/mulvex/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mulvex/cards.h"
#include "games/mulvex/screen_items.h"
#include "games/mulvex/test_hands.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::mulvex {
namespace {

using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Returns the player's record as the file should hold it.
shell::PlayerRecord Record(const std::string& name, double total, int games) {
  shell::PlayerRecord record;
  record.set_period_month("12");
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(games);
  record.set_last_played("12-16-26");
  record.set_games_today(games);
  record.set_record_flag('Y');
  return record;
}

// Writes the configuration and the record of BOB, who played one game
// yesterday and holds `total`, and deals the next hand from `deck`; the script
// goes on from the title screen with Play and BOB picked at the log-in.
void ReturningBob(ShellHarness& harness, double total,
                  const std::vector<std::string>& deck) {
  harness.WriteConfig();
  shell::PlayerRecord bob = Record("BOB", total, 1);
  bob.set_last_played("12-15-26");
  harness.folder().Write("MULVEX.USR", std::string(bob.view()));
  std::vector<double> draws;
  AddDeck(draws, deck);
  harness.SetDraws(draws);
  harness.script().Enter().Enter();
}

// Returns BOB's record after one game today, holding `total`.
std::string BobAfterAGame(double total) {
  shell::PlayerRecord bob = Record("BOB", total, 1);
  bob.set_games_this_month(2);
  return std::string(bob.view());
}

// A hand the computer wins: the player keeps the two of diamonds and the
// three of hearts, 5 points.
const std::vector<std::string> kLosingDeck = {
    " 2S", "10D", " 8S", " KS", " 7D", " JZ", " 9D", " 7S", " 3Z", " KC", " 4S",
    " 4C", " JS", " 8D", " 5C", " 3C", " QD", " 2D", " 9C", "10Z", " 2Z", " 6D",
    " 6C", " QZ", " 8C", " QC", " KZ", " 5Z", " 7C", " QS", " AD", " 9Z", " 9S",
    " 2C", " 6S", " 6Z", " KD", " AS", "10S", " 3S", " 5S", "10C", " 4D", " AZ",
    " 7Z", " JD", " 4Z", " 3D", " 5D", " 8Z", " JC", " AC"};

TEST(MulvexRunTest, AWonHandThenALostHandThenTheFinalList) {
  ShellHarness harness(shell::ProgramId::kMulvex);
  harness.WriteConfig();
  std::vector<double> draws;
  AddDeck(draws, WinningDeck());
  AddDeck(draws, kLosingDeck);
  harness.SetDraws(draws);

  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();
  // Game 1: the first card by a click, an eight answered by a click on
  // [Hearts], a draw by a click on the button.
  ClickCard(script, 3);
  script.Keys("3");
  script.Keys("1").Click(kPromptRow, 35);  // [Hearts]
  script.Keys("1").Click(kPromptRow, 25);  // [   Draw a Card  ]
  script.Keys("13221");
  script.Key('Y');
  // Game 2: an eight named by typing H; the last turn draws and passes.
  script.Keys("2212H311").Click(kPromptRow, 25).Click(kPromptRow, 20);
  script.Key('N').Enter();

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_TRUE(harness.folder().Exists("MULVEX.KVS"));
  EXPECT_EQ(harness.folder().Read("MULVEX.USR"),
            std::string(Record("ALICE", 9, 2).view()));
}

// A hand the computer wins while the player holds the three of clubs, the
// jack and five of diamonds, the queen and nine of hearts: 40 points.
const std::vector<std::string> kFortyPointLoss = {
    " 9Z", "10C", " KZ", " JC", " QC", " KD", " JZ", " KS", " QZ", " 2Z", "10D",
    " 7S", " 3Z", " 5Z", " 4S", " 6C", " 6D", " JD", " 5D", " 8Z", " 3C", " 5S",
    " 9C", " 4D", " AS", " 2C", " 8C", " 2D", " AZ", " AC", " 9S", " 7Z", " QD",
    " 8S", " 5C", " 4Z", " QS", " 9D", " 3S", "10S", " AD", " 4C", " 6S", " 7D",
    "10Z", " 2S", " KC", " 8D", " 7C", " JS", " 3D", " 6Z"};

TEST(MulvexRunTest, ALossLargerThanTheTotalLeavesZero) {
  ShellHarness harness(shell::ProgramId::kMulvex);
  ReturningBob(harness, 25, kFortyPointLoss);
  auto& script = harness.script();
  script.Keys("25331DPDP3DP").Key('N').Enter();

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  // The computer's last card is on the pile, the player's five cards stay
  // in hand, and the total under "High Score" is 0.
  const platform::Screen& asked = script.screens_at_reads().end()[-2];
  ASSERT_TRUE(ScreenHas(asked, "Want To Play Another Game?"));
  EXPECT_EQ(asked.TextAt(13, 69, 7), "0      ");
  // The question's box covers the fourth card on.
  EXPECT_EQ(asked.TextAt(14, 1, 19),
            "1\xCD\xCD\xCD\xBC  2\xCD\xCD\xCD\xBC  3\xCD\xCD\xCD\xBC");
  EXPECT_EQ(harness.folder().Read("MULVEX.USR"), BobAfterAGame(0));
}

TEST(MulvexRunTest, ScoresHelpAndAQuitThatCostsHalfTheTotal) {
  ShellHarness harness(shell::ProgramId::kMulvex);
  ReturningBob(harness, 7, WinningDeck());
  auto& script = harness.script();
  script.Keys("S").Enter();                // the top players, then back
  script.Keys("H").Escape();               // the help menu, cancelled
  script.Keys("Q").Keys("N");              // the quit question, No
  script.Click(22, 68).Keys("Y").Enter();  // Quit again, Yes; the list

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  // The board came back whole after the scores, and the quit question
  // showed half of 7.
  const auto& reads = script.screens_at_reads();
  EXPECT_EQ(ReadsShowing(harness, "MULVEX         TOP        PLAYERS"), 2);
  EXPECT_EQ(ReadsShowing(harness, "HELP MENU"), 1);
  EXPECT_EQ(ReadsShowing(harness, "You will lose  [ 3 ]  points."), 2);
  const platform::Screen* question = nullptr;
  for (const platform::Screen& screen : reads) {
    if (ScreenHas(screen, "Quit The Game?")) question = &screen;
  }
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(testing_support::MatchesGolden(
      *question, "games/mulvex/testdata/quit_question.golden"));
  EXPECT_TRUE(ScreenHas(reads[5], "Play Card (#) OR [   Draw a Card  ]"));
  EXPECT_TRUE(ScreenHas(reads[5], "DISCARD PILE"));
  // The hand was not scored: 7 - 3.
  EXPECT_EQ(harness.folder().Read("MULVEX.USR"), BobAfterAGame(4));
}

}  // namespace
}  // namespace games::mulvex
