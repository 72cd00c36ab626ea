#include "games/plindrow/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/plindrow/test_decks.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/shell_fixture.h"

namespace games::plindrow {
namespace {

using testing_support::Bg;
using testing_support::Fg;
using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

constexpr unsigned char kShade = 0xB0;

// The record a new player "ALICE" has after `games` games today.
std::string AliceRecord(double total, int games) {
  shell::PlayerRecord expected;
  expected.set_period_month("12");
  expected.set_player_name("ALICE");
  expected.set_total_score(total);
  expected.set_games_this_month(games);
  expected.set_last_played("12-16-26");
  expected.set_games_today(games);
  expected.set_record_flag('Y');
  return std::string(expected.view());
}

// Returns the index of the first read at or after `from` whose screen holds
// the text, or -1.
int FirstReadShowing(const platform::ScriptedTerminal& script,
                     const std::string& text, int from = 0) {
  const auto& reads = script.screens_at_reads();
  for (int i = from; i < static_cast<int>(reads.size()); ++i) {
    if (ScreenHas(reads[i], text)) return i;
  }
  return -1;
}

// Counts the cells of moved cards' places, shade characters white on blue,
// in rows `first` to `last`.
int ShadedCells(const platform::Screen& screen, int first = 1,
                int last = platform::Screen::kRows) {
  int count = 0;
  for (int row = first; row <= last; ++row) {
    for (int col = 1; col <= platform::Screen::kCols; ++col) {
      if (screen.At(row, col).ch == kShade && Fg(screen, row, col) == 15 &&
          Bg(screen, row, col) == 1) {
        ++count;
      }
    }
  }
  return count;
}

TEST(PlindrowRunTest, AClearedGameWithExtraPointsThenALostOne) {
  ShellHarness harness(shell::ProgramId::kPlindrow);
  harness.WriteConfig();
  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();

  // Game 1 on the clearing deck: the first discard is an Ace.
  std::vector<double> draws = test_decks::DrawsFor(test_decks::ClearingDeck());
  script.Key('8');  // means nothing
  script.Key('7');  // an 8 on an Ace: refused
  script.Click(2, 4).Keys("1111");
  script.Key('D').Click(23, 12).Keys("2222");
  script.Enter().Keys("33333");  // Enter alone draws
  script.Click(17, 60).Keys("44444");
  script.Key('D').Keys("55555");
  script.Key('D').Keys("66666");
  script.Key('D').Keys("77777");  // the table is clear
  // The offer draws 901: the dice game, three of one symbol for 500 more.
  for (double draw : {0.9, 0.0, 0.1, 0.2}) draws.push_back(draw);
  script.Enter();  // the dice game's prompt
  script.Key('Y');

  // Game 2 in the stored order: the 9 of clubs onto the 10, then Draw until
  // the King of hearts, the last stock card, ends it.
  const std::vector<double> keep = test_decks::KeepOrderDraws();
  draws.insert(draws.end(), keep.begin(), keep.end());
  script.Key('7');
  for (int i = 0; i < 15; ++i) script.Key('D');
  draws.push_back(0.5);  // 501: no extra-points game
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_GE(ReadsShowing(harness, "PLINDROW'S        TOP         PLAYERS"), 1);
  EXPECT_TRUE(harness.folder().Exists("PLINDRO.KVS"));
  // 5000 + 230 + 500 for the first game, 9 for the second.
  EXPECT_EQ(harness.folder().Read("PLINDROW.USR"), AliceRecord(5739, 2));

  const auto& reads = script.screens_at_reads();
  // Before the last move of game 1: 34 cards moved, two shaded rows each.
  const int offer = FirstReadShowing(script, "Want To Play Another Game?");
  ASSERT_GT(offer, 0);
  EXPECT_EQ(ShadedCells(reads[offer - 2]), 34 * 10);
  // After the dice game the play screen came back whole, the new total shown
  // (the question's box covers the middle rows).
  EXPECT_EQ(ShadedCells(reads[offer], 1, 10), 14 * 10);
  EXPECT_EQ(reads[offer].TextAt(9, 60, 18), " 230          5730");
  // Game 2 is drawn over game 1: the new faces cover every shaded place, the
  // lower panel was cleared and the turn panel drawn again.
  const platform::Screen& second = reads[offer + 1];
  EXPECT_EQ(ShadedCells(second), 0);
  EXPECT_EQ(second.TextAt(12, 61, 1), "T");  // the 10 of clubs
  EXPECT_EQ(second.TextAt(12, 73, 2), "16");
  EXPECT_EQ(second.TextAt(9, 60, 4), "   0");
  EXPECT_EQ(second.TextAt(22, 62, 8), "Column #");
  // Game 2 ends with the deck used up and its 9 points shown.
  const int last_offer =
      FirstReadShowing(script, "Want To Play Another Game?", offer + 1);
  ASSERT_GT(last_offer, offer);
  EXPECT_EQ(reads[last_offer].TextAt(12, 73, 2), " 0");
  EXPECT_EQ(reads[last_offer].TextAt(9, 60, 4), "   9");
}

TEST(PlindrowRunTest, AQuitGameIsCountedButAddsNothing) {
  ShellHarness harness(shell::ProgramId::kPlindrow);
  harness.WriteConfig();
  harness.folder().Write("PLINDROW.USR", AliceRecord(120, 1));
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick ALICE
  harness.SetDraws(test_decks::KeepOrderDraws());
  script.Keys("765");        // three moves: 9, 8 and 7 of clubs
  script.Key('Q').Key('N');  // not confirmed: the same entry again
  script.Click(19, 64).Key('Y');
  script.Enter();  // the final list
  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(harness.folder().Read("PLINDROW.USR"), AliceRecord(120, 2));
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 0);
}

TEST(PlindrowRunTest, ServicesLeaveThePlayScreenAsItWas) {
  for (const bool with_instructions : {true, false}) {
    SCOPED_TRACE(with_instructions ? "with instructions" : "without");
    ShellHarness harness(shell::ProgramId::kPlindrow);
    harness.WriteConfig();
    if (with_instructions) {
      harness.folder().Write("PLINDROW.INS", "Over or under.\r\n");
    }
    harness.SetDraws(test_decks::KeepOrderDraws());
    auto& script = harness.script();
    script.Enter().Enter().Keys("alice").Enter();
    script.Keys("76");         // two moves, so that places are shaded
    script.Key('S').Enter();   // the top players, then the screen again
    script.Key('R');           // drawn anew
    script.Key('H').Escape();  // the help menu, cancelled
    script.Key('A').Enter();   // the About box
    script.Key('I');           // the instructions, where there are some
    if (with_instructions) script.Escape();
    script.Key('Q').Key('Y').Enter();
    ASSERT_EQ(harness.Run(InstallGame), 0);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(ReadsShowing(harness, "About PLINDROW"), 1);
    EXPECT_EQ(ReadsShowing(harness, "HELP MENU"), 1);
    EXPECT_EQ(ReadsShowing(harness, "Over or under."), with_instructions);

    // The prompt after each service shows the screen of the prompt before
    // it: S, R, H, A, I and Q are read on one picture.
    const auto& reads = script.screens_at_reads();
    const int scores = FirstReadShowing(script, "TOP         PLAYERS");
    ASSERT_GT(scores, 0);
    const platform::Screen& before = reads[scores - 1];
    EXPECT_EQ(ShadedCells(before), 20);
    int same = 0;
    for (const platform::Screen& screen : reads) same += screen == before;
    EXPECT_EQ(same, 6);
  }
}

}  // namespace
}  // namespace games::plindrow
