#include "games/tobrek/game.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/tobrek/test_games.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::tobrek {
namespace {

using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

double StoredTotal(ShellHarness& harness) {
  shell::RecordFile<shell::PlayerRecord> file;
  if (!file.Load(harness.folder().path() + "TOBREK.USR")) return -1;
  return file.count() == 1 ? file.Read(1).total_score() : -1;
}

// Returns the program's configuration with deductions 70, 80, ... 170 on
// lines 14 to 24.
std::string ConfigWithDeductions(const shell::ProgramParams& params) {
  const std::string config = testing_support::ConfigText(params, 0);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = config.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(config.substr(start, end - start));
  }
  for (int k = 0; k < 11; ++k) lines[13 + k] = std::to_string(70 + k * 10);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(TobrekRunTest, AWholeRunOfTwoGames) {
  ShellHarness harness;
  harness.folder().Write("TOBREK.CFG", ConfigWithDeductions(harness.params()));
  std::vector<double> draws;
  auto& script = harness.script();
  script.Enter().Enter().Keys("alice").Enter();
  ScriptWinningGame(draws, script);
  // The offer draws 901: the dice game, three of one symbol for 500 more.
  for (double draw : {0.9, 0.0, 0.1, 0.2}) draws.push_back(draw);
  script.Enter();  // the dice game's prompt
  script.Key('Y');
  // Game 2 on layout 2; "0" with no marker ends it without points. The
  // total of 1000 read at its start lies in the third bracket: 90 off.
  draws.push_back(2.0 / 16 + 0.001);
  AddRoll(draws, 3, 5);
  script.Key('0');
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_GE(ReadsShowing(harness, "TOBREK DICE'S       TOP         PLAYERS"),
            1);
  EXPECT_TRUE(harness.folder().Exists("TOBREK.KVS"));

  shell::PlayerRecord expected;
  expected.set_period_month("12");
  expected.set_player_name("ALICE");
  expected.set_total_score(910);
  expected.set_games_this_month(2);
  expected.set_last_played("12-16-26");
  expected.set_games_today(2);
  expected.set_record_flag('Y');
  EXPECT_EQ(harness.folder().Read("TOBREK.USR"), std::string(expected.view()));
}

// After an extra-points game, and after a pop-up, the next entry shows the
// cursor where the typed number goes.
TEST(TobrekRunTest, TheCursorShowsAtTheEntryAfterExtraGamesAndPopups) {
  struct Case {
    const char* what;
    std::vector<double> offer;  // the offer's draw and the game's own
    std::string keys;           // what ends the extra-points game
  };
  const Case cases[] = {
      {"dice", {0.9, 0.0, 0.1, 0.2}, "\r"},
      // 101: the box game; the third of its eight boxes is a LOSE ALL;
      // STOP at once.
      {"boxes", {0.1, 0.2, 0.2, 0.01, 0.2, 0.2, 0.2, 0.2, 0.2}, "S\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    harness.WriteConfig();
    std::vector<double> draws;
    auto& script = harness.script();
    script.Enter().Enter().Keys("dora").Enter();
    ScriptWinningGame(draws, script);
    draws.insert(draws.end(), c.offer.begin(), c.offer.end());
    script.Keys(c.keys).Key('Y');
    // The next game: a wrong sum (a pop-up), then "0" ends it.
    draws.push_back(2.0 / 16 + 0.001);
    AddRoll(draws, 3, 5);
    script.Keys("1\r").Key('0').Key('N').Enter();
    harness.SetDraws(draws);
    ASSERT_EQ(harness.Run(InstallGame), 0);
    EXPECT_EQ(harness.random().scripted()->remaining(), 0u);

    const auto& reads = script.screens_at_reads();
    ASSERT_GE(reads.size(), 6u);
    // The reads of the "1", the Enter after it, and the "0" after the pop-up.
    for (size_t back : {5u, 4u, 3u}) {
      SCOPED_TRACE(back);
      const platform::Screen& entry = reads[reads.size() - back];
      EXPECT_TRUE(ScreenHas(entry, "Option or Number(s) to Remove"));
      EXPECT_TRUE(entry.cursor_visible());
      EXPECT_EQ(entry.cursor_row(), 20);
      EXPECT_EQ(entry.cursor_col(), back == 4u ? 57 : 56);
    }
  }
}

// The look at the scores redraws the frame and offers the same roll again;
// the bottom bar keeps the frame's half blocks until the next roll.
TEST(TobrekRunTest, TheFrameComesBackWholeAfterTheScores) {
  ShellHarness harness;
  harness.WriteConfig();
  std::vector<double> draws = {1.0 / 16 + 0.001};
  AddRoll(draws, 3, 5);
  harness.SetDraws(draws);
  auto& script = harness.script();
  script.Enter().Enter().Keys("eve").Enter();
  script.Key('S').Enter();  // the scores, then back to the game
  script.Key('0').Key('N').Enter();
  ASSERT_EQ(harness.Run(InstallGame), 0);

  const auto& reads = script.screens_at_reads();
  const platform::Screen& back = reads[reads.size() - 3];
  std::string bar = "\xDB" + std::string(52, '\xDC') + "\xDB";
  EXPECT_EQ(back.TextAt(22, 11, 54), bar);
  for (int col = 11; col <= 64; ++col) {
    EXPECT_EQ(testing_support::Fg(back, 22, col), 1) << col;
  }
  EXPECT_TRUE(ScreenHas(back, " 8"));  // the same roll
}

TEST(TobrekRunTest, AGameWithoutPointsCostsTheDeduction) {
  ShellHarness harness;
  harness.WriteConfig();
  // A returning player with 300 points: the first bracket's deduction.
  shell::PlayerRecord bob;
  bob.set_period_month("12");
  bob.set_player_name("BOB");
  bob.set_total_score(300);
  bob.set_games_this_month(1);
  bob.set_last_played("12-15-26");
  bob.set_games_today(1);
  bob.set_record_flag('Y');
  harness.folder().Write("TOBREK.USR", std::string(bob.view()));
  // Configured deductions: 70 for the first bracket.
  harness.folder().Write("TOBREK.CFG", ConfigWithDeductions(harness.params()));

  std::vector<double> draws = {1.0 / 16 + 0.001};
  AddRoll(draws, 3, 5);
  auto& script = harness.script();
  script.Enter().Enter();  // play, pick BOB
  script.Key('0');         // no marker: the game ends without points
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(StoredTotal(harness), 230);
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 1);
}

TEST(TobrekRunTest, InvalidDeductionsShowTheNoticeAndTheBoardComesBack) {
  ShellHarness harness;
  std::string config = ConfigWithDeductions(harness.params());
  // Line 15 below line 14: invalid, so the defaults apply.
  config.replace(config.find("\r\n80\r\n"), 6, "\r\n10\r\n");
  harness.folder().Write("TOBREK.CFG", config);
  std::vector<double> draws = {0.001};
  AddRoll(draws, 3, 5);
  draws.push_back(0.001);
  AddRoll(draws, 3, 5);
  harness.SetDraws(draws);
  auto& script = harness.script();
  script.Enter().Enter().Keys("carol").Enter();
  script.Key('0').Key('Y');  // a game without points, then another
  script.Key('0').Key('N').Enter();
  ASSERT_EQ(harness.Run(InstallGame), 0);
  // The notice before each game, three beeps each; the second game, a
  // replay, still shows the whole play screen after its notice.
  EXPECT_EQ(script.beeps(), 6);
  const auto& reads = script.screens_at_reads();
  const platform::Screen& second_game = reads[reads.size() - 3];
  EXPECT_TRUE(ScreenHas(second_game, "T O B R E K   D I C E"));
  EXPECT_FALSE(ScreenHas(second_game, "Point Deduction Value Invalid"));
}

}  // namespace
}  // namespace games::tobrek
