#include "games/quelpad/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::quelpad {
namespace {

using testing_support::DrawFor;
using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Appends the two draws of a roll.
void AddRoll(std::vector<double>& draws, int die1, int die2) {
  draws.push_back(DrawFor(die1, 6));
  draws.push_back(DrawFor(die2, 6));
}

// Appends the draws of a deal of these 24 numbers and of six bonuses.
void AddDeal(std::vector<double>& draws, const std::vector<int>& numbers,
             const std::vector<int>& bonuses) {
  for (int number : numbers) draws.push_back(DrawFor(number, 12));
  for (int bonus : bonuses) draws.push_back(DrawFor(bonus, 20));
}

// The program's configuration with the low-score threshold on line 14 and
// the penalty on line 15.
std::string ConfigWithPenalty(const shell::ProgramParams& params, int threshold,
                              int penalty) {
  std::string text = testing_support::ConfigText(params, 0);
  size_t at = 0;
  for (int line = 1; line < 14; ++line) at = text.find("\r\n", at) + 2;
  const std::string line14 = std::to_string(threshold);
  text.insert(at, line14);
  text.insert(at + line14.size() + 2, std::to_string(penalty));
  return text;
}

double StoredTotal(ShellHarness& harness) {
  shell::RecordFile<shell::PlayerRecord> file;
  if (!file.Load(harness.folder().path() + "QUELPAD.USR")) return -1;
  return file.count() == 1 ? file.Read(1).total_score() : -1;
}

// The screen of the first read that showed the text.
const platform::Screen* FirstReadShowing(ShellHarness& harness,
                                         const std::string& text) {
  for (const platform::Screen& screen : harness.script().screens_at_reads()) {
    if (ScreenHas(screen, text)) return &screen;
  }
  return nullptr;
}

TEST(QuelpadRunTest, TwoGamesWithTheBoardBonusExtraPointsAndAPenalty) {
  ShellHarness harness(shell::ProgramId::kQuelpad);
  harness.folder().Write("QUELPAD.CFG",
                         ConfigWithPenalty(harness.params(), 15, 250));
  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();

  // Game 1 deals 3 to 11 in turn and is played to a full board, one square
  // per roll, square k on roll k.
  std::vector<double> draws;
  std::vector<int> numbers;
  for (int k = 0; k < 24; ++k) numbers.push_back(3 + k % 9);
  AddDeal(draws, numbers, {5, 12, 20, 1, 7, 9});
  for (int k = 1; k <= 24; ++k) {
    const int number = numbers[k - 1];
    if (k == 2) {
      AddRoll(draws, 2, 2);  // doubles: an extra roll
    } else {
      AddRoll(draws, std::max(1, number - 6), number - std::max(1, number - 6));
    }
    if (k == 3) script.Keys("25");         // no such square: the roll stays
    if (k == 5) script.Key('S').Enter();   // the top players, then back
    if (k == 6) script.Key('h').Escape();  // the help menu, cancelled
    if (k == 7) {
      script.Click(8, 3);  // inside square 7's frame
    } else if (k == 20) {
      script.Click(21, 10);  // the row below square 20's frame
    } else if (k < 10) {
      script.Keys(std::to_string(k)).Enter();
    } else {
      script.Keys(std::to_string(k));  // two digits end the entry
    }
  }
  // The board is full; this roll finds no square, and its doubles earn a
  // second extra roll for the next game. 24 + 5000 points.
  AddRoll(draws, 1, 1);
  // The offer draws 901: the dice game, three of one symbol for 500 more.
  for (double draw : {0.9, 0.0, 0.1, 0.2}) draws.push_back(draw);
  script.Enter();  // the dice game's prompt
  script.Key('Y');

  // Game 2 deals only 2s: both extra rolls are spent on blocked rolls, one
  // square is covered, and 1 point is below the threshold: -250, no offer.
  AddDeal(draws, std::vector<int>(24, 2), {3, 4, 5, 6, 7, 8});
  AddRoll(draws, 3, 4);  // blocked: an extra roll spent
  AddRoll(draws, 1, 1);  // doubles, and square 24 takes the 2
  script.Click(21, 40);
  AddRoll(draws, 5, 6);  // blocked: an extra roll spent
  AddRoll(draws, 6, 5);  // blocked: the last extra roll spent
  AddRoll(draws, 4, 5);  // blocked: the game is over
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_GE(ReadsShowing(harness, "QUELPAD'S         TOP          PLAYERS"), 2);
  EXPECT_TRUE(harness.folder().Exists("QUELPAD.KVS"));

  // Game 2's entry: its board drawn over the first game's screen, the new
  // bonuses, the extra rolls carried over and the first game's points.
  const std::string bonuses = " ( 3)   ( 4)   ( 5)   ( 6)   ( 7)   ( 8) ";
  const platform::Screen* game2 = FirstReadShowing(harness, bonuses);
  ASSERT_NE(game2, nullptr);
  std::string values = "\xBA  2 \xBA";
  for (int c = 2; c <= 6; ++c) values += " \xBA  2 \xBA";
  for (int row : {3, 8, 13, 18}) EXPECT_EQ(game2->TextAt(row, 1, 41), values);
  EXPECT_EQ(game2->TextAt(13, 59, 16), "Xtra Rolls  :  2");
  EXPECT_EQ(game2->TextAt(9, 59, 20),
            "      0" + std::string(7, ' ') + "  5524");

  // At the question after game 2 the panel still shows the point scored,
  // not the penalty that replaced it.
  const platform::Screen& asked = harness.script().screens_at_reads().end()[-2];
  EXPECT_TRUE(ScreenHas(asked, "Want To Play Another Game?"));
  EXPECT_EQ(asked.TextAt(9, 61, 5), "    1");

  shell::PlayerRecord expected;
  expected.set_period_month("12");
  expected.set_player_name("ALICE");
  expected.set_total_score(5274);
  expected.set_games_this_month(2);
  expected.set_last_played("12-16-26");
  expected.set_games_today(2);
  expected.set_record_flag('Y');
  EXPECT_EQ(harness.folder().Read("QUELPAD.USR"), std::string(expected.view()));
}

TEST(QuelpadRunTest, ThreeCompleteColumnsAtTheGameOverEarnTheBoardBonus) {
  ShellHarness harness(shell::ProgramId::kQuelpad);
  harness.folder().Write("QUELPAD.CFG",
                         ConfigWithPenalty(harness.params(), 15, 250));
  // Columns 1 to 3 hold 4s, the others 10s.
  std::vector<int> numbers;
  for (int k = 0; k < 24; ++k) numbers.push_back(k % 6 < 3 ? 4 : 10);
  std::vector<double> draws;
  AddDeal(draws, numbers, {5, 12, 20, 1, 7, 9});
  auto& script = harness.script();
  script.Enter().Enter().Keys("carol").Enter();
  for (int square : {1, 2, 3, 7, 8, 9, 13, 14, 15, 19, 20, 21}) {
    AddRoll(draws, 1, 3);
    script.Keys(std::to_string(square));
    if (square < 10) script.Enter();
  }
  AddRoll(draws, 3, 4);  // blocked: the game is over
  draws.push_back(0.5);  // the offer draws 501: no extra-points game
  script.Key('N').Enter();
  harness.SetDraws(draws);
  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  // 12 squares, the bonuses 5, 12 and 20, and the board bonus.
  EXPECT_EQ(StoredTotal(harness), 12 + 37 + 5000);
}

TEST(QuelpadRunTest, AQuitOnTheFirstEntryCostsThePenaltyButNotBelowZero) {
  ShellHarness harness(shell::ProgramId::kQuelpad);
  harness.folder().Write("QUELPAD.CFG",
                         ConfigWithPenalty(harness.params(), 0, 50));
  std::vector<double> draws;
  AddDeal(draws, std::vector<int>(24, 7), {1, 2, 3, 4, 5, 6});
  AddRoll(draws, 3, 4);
  harness.SetDraws(draws);
  auto& script = harness.script();
  script.Enter().Enter().Keys("bob").Enter();
  script.Keys("a").Enter().Enter();  // the About box, closed
  script.Key('q').Key('N');          // not yet
  script.Click(17, 60).Key('Y');     // the Quit button, and Yes
  script.Enter();                    // the final list
  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "About QUELPAD"), 1);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 0);
  EXPECT_EQ(StoredTotal(harness), 0);
}

}  // namespace
}  // namespace games::quelpad
