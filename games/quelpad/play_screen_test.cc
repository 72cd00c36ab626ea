/*
 * Tests Quelpad's play screen on a shell made by ShellHarness. A mid-game state is drawn whole and
 * compared with golden screens, and single cells are checked for text and colours. Further tests
 * cover the die faces, the panel in competition mode and with oversized numbers, the redraw after
 * another screen, and the clearing of the button area. Each pop-up is checked with its pause, and
 * square entries are checked both typed and clicked. A Shown entry gives row, column, text,
 * foreground and background. The pop-up and entry tests build a fresh harness per case.
 */
#include "games/quelpad/play_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/quelpad/popups.h"
#include "games/quelpad/screen_items.h"
#include "shell/records.h"
#include "shell/standings.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::quelpad {
namespace {

using testing_support::ExpectAllShown;
using testing_support::MatchesGolden;
using testing_support::ShellHarness;
using testing_support::Shown;

// The pip byte, kept here so the expected faces are built without play_screen.cc's table.
constexpr char kPip = '\xFE';

// A game under way: column 1 and squares 9 and 24 covered, 6 points, dice
// 4 and 6, three extra rolls.
QuelpadState MidGame() {
  QuelpadState state;
  // Four rows of six squares, none holding 0, because 0 is how a square is marked covered.
  const int numbers[kSquareCount] = {7, 12, 3, 9, 10, 2, 5, 11, 4, 6, 8,  12,
                                     2, 10, 7, 3, 11, 5, 6, 9,  8, 4, 12, 7};
  for (int k = 0; k < kSquareCount; ++k) state.squares[k] = numbers[k];
  // Squares 1, 7, 13 and 19 are the first of each row of six, so zeroing them covers column 1.
  for (int k : {1, 7, 13, 19, 9, 24}) state.squares[k - 1] = 0;
  state.column_bonus = {5, 12, 20, 1, 7, 9};
  state.die1 = 4;
  state.die2 = 6;
  // The total is set by hand to agree with the dice, 4 + 6.
  state.dice_total = 10;
  state.extra_rolls = 3;
  state.column_bonus_tally = 5;
  state.game_score = 6;
  return state;
}

class QuelpadScreenTest : public ::testing::Test {
 protected:
  // The name is padded to 30 cells, the width the player line keeps. The total 5524 shows at (9,
  // 73), and the counter 7 and the allowance 25 appear in competition mode.
  QuelpadScreenTest() {
    shell_.current_player = "ANNA LEE                      ";
    shell_.play_allowance_text = "  25 ";
    shell_.state.player_total = 5524;
    shell_.state.games_counter = 7;
  }

  // The play screen as the entry of a roll shows it.
  void DrawAtEntry(const QuelpadState& state) {
    // The buttons and prompt are drawn after the redraw because RedrawQuelpadScreen leaves them
    // out.
    RedrawQuelpadScreen(shell_, state);
    DrawSquaresButtons(shell_);
    ShowSquarePrompt(shell_);
  }

  // harness_ is declared first because shell_ and screen_ are taken from it when the fixture is
  // built, and members are initialised in declaration order.
  ShellHarness harness_{shell::ProgramId::kQuelpad};
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
};

TEST_F(QuelpadScreenTest, GoldenPlayScreenWithItsClickMap) {
  // The first game's screen, drawn step by step as the game draws it.
  const QuelpadState state = MidGame();
  // RedrawQuelpadScreen's steps spelled out one by one, followed by the buttons and the prompt the
  // entry shows.
  DrawQuelpadScreen(shell_, state);
  for (int k : {1, 7, 13, 19, 9, 24}) EraseSquare(shell_, k);
  DrawDicePair(shell_, state.die1, state.die2);
  ShowQuelpadStatus(shell_, state);
  DrawSquaresButtons(shell_);
  ShowSquarePrompt(shell_);
  // The click map goes to the golden comparison too, so the hot spots are checked along with the
  // cells.
  const shell::HotSpotSet spots = GameBoardSpots();
  EXPECT_TRUE(MatchesGolden(
      screen_, "games/quelpad/testdata/play_screen.golden", &spots));
}

TEST_F(QuelpadScreenTest, ElementsAtTheirCellsAndColours) {
  DrawAtEntry(MidGame());
  // Cell positions follow 6-cell frames 7 columns apart: square 2 starts at column 8, square 3 at
  // 15 and square 9, in the second row, at row 6, column 15. A one-digit value sits one cell
  // further right than a two-digit one.
  ExpectAllShown(
      screen_,
      {
          // Square 2: frame, value 12 at column + 2, number 2 at column + 4.
          {1, 8, "\xC9\xCD\xCD\xCD\xCD\xBB", 9, 0},
          {3, 8, "\xBA", 9, 0},
          {3, 10, "12", 15, 0},
          {5, 8, "\xC8\xCD\xCD", 9, 0},
          {5, 12, "2", 14, 0},
          {5, 13, "\xBC", 9, 0},
          // Square 3: a one-digit value one column further right.
          {3, 16, "  ", 9, 0},
          {3, 18, "3", 15, 0},
          // Square 10: a two-digit number from column + 3.
          {10, 25, "10", 14, 0},
          // Square 9 is covered: its frame is blank.
          {6, 15, "      ", 7, 0},
          {10, 15, "      ", 7, 0},
          {22, 2, "( 5)", 15, 4},
          {22, 37, "( 9)", 15, 4},
          {22, 42, "\xAE\xAE Column Bonus", 6, 0},
          {5, 46, std::string(9, '\xB0'), 6, 0},
          {6, 46, "\xB0\xB0", 6, 0},
          {6, 48, std::string(1, kPip) + "   " + kPip, 0, 7},
          {7, 48, "     ", 0, 7},
          {16, 48, std::string(1, kPip) + "   " + kPip, 0, 7},
          {17, 46, std::string(9, '\xB0'), 6, 0},
          {2, 61, " Q U E L P A D ", 15, 1},
          {4, 74, "Score", 12, 0},
          {5, 62, "Game       To Beat", 12, 0},
          {6, 60, "UNLIMITED", 15, 0},
          {6, 75, "N/A", 15, 0},
          {8, 59, "CurrScore    Hi-Score", 12, 0},
          {9, 61, "    6", 15, 0},
          {9, 73, "  5524", 15, 0},
          {12, 59, "Column Bonus:", 10, 0},
          {12, 73, " 5", 15, 0},
          {13, 59, "Xtra Rolls  :", 10, 0},
          {13, 73, " 3", 15, 0},
          {15, 59, "[", 9, 0},
          {15, 60, "       ", 11, 0},
          {15, 67, "H", 14, 0},
          {15, 68, "elp      ", 11, 0},
          {15, 77, "]", 9, 0},
          {16, 66, "S", 14, 0},
          {16, 67, "cores     ", 11, 0},
          {17, 67, "Q", 14, 0},
          {20, 59, "Square (#)     ", 11, 0},
          // The name keeps its padding to 30: 38 cells from column 22.
          {25, 22, "Player:", 11, 0},
          {25, 29, " ANNA LEE" + std::string(22, ' '), 15, 0},
      });
}

TEST_F(QuelpadScreenTest, ThePlayerLineStartsInColumn22WhateverTheName) {
  // A 2-letter and a 30-letter name, both padded to 30. The 21 blanks, "Player: ", the 30 name
  // cells and 21 more blanks fill exactly 80 columns.
  for (const std::string name : {"JO", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"}) {
    SCOPED_TRACE(name);
    shell_.current_player = name + std::string(30 - name.size(), ' ');
    DrawQuelpadScreen(shell_, MidGame());
    EXPECT_EQ(screen_.TextAt(25, 1, 80),
              std::string(21, ' ') + "Player: " + shell_.current_player +
                  std::string(21, ' '));
    ExpectAllShown(screen_, {{25, 22, "Player:", 11, 0},
                             {25, 29, " " + shell_.current_player, 15, 0}});
  }
}

TEST_F(QuelpadScreenTest, DieFacesAsTheTableGivesThem) {
  const std::string o(1, kPip);
  // Expected faces written out independently of kFaces: 1 is the centre pip and 6 is two columns
  // of three.
  const std::vector<std::array<std::string, 3>> faces = {
      {"     ", "  " + o + "  ", "     "},
      {o + "    ", "     ", "    " + o},
      {o + "    ", "  " + o + "  ", "    " + o},
      {o + "   " + o, "     ", o + "   " + o},
      {o + "   " + o, "  " + o + "  ", o + "   " + o},
      {o + "   " + o, o + "   " + o, o + "   " + o},
  };
  for (int value = 1; value <= 6; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(PipRows(value), faces[value - 1]);
  }
}

TEST_F(QuelpadScreenTest, CompetitionModeShowsGamesOfAllowanceAndScoreToBeat) {
  // Competition mode puts the games played, "of", the allowance and the score to beat on row 6.
  shell_.competition = shell::Competition::kOn;
  DrawAtEntry(MidGame());
  // No standings file: the score to beat is 0.
  ExpectAllShown(screen_, {{6, 58, "  7", 15, 0},
                           {6, 62, "of", 11, 0},
                           {6, 65, "25", 15, 0},
                           {6, 74, "    0", 15, 0}});
  // The cells between the allowance and the score to beat stay blank.
  EXPECT_EQ(screen_.TextAt(6, 67, 7), "       ");

  // With this site's players in the standings, the highest total.
  harness_.folder().Write("QUELPAD.USR", testing_support::PlayerFileOf(
                                             {{"BOB", 812}, {"CAROL", 14321}}));
  // The site name is set before the standings are rebuilt from the player file; the next draw then
  // shows CAROL's 14321, the higher of the two totals.
  shell_.site_name = "Home";
  shell::UpdateStandingsFile(shell_);
  DrawAtEntry(MidGame());
  ExpectAllShown(screen_, {{6, 74, "14321", 15, 0}});
}

TEST_F(QuelpadScreenTest, PanelNumbersPrintWholeAndWipeALongerOne) {
  QuelpadState state = MidGame();
  // Values wider than the usual fields; the checks show each one printed in full.
  state.column_bonus_tally = 120;
  state.extra_rolls = 100;
  state.game_score = -250;
  shell_.state.player_total = 1234567;
  ShowQuelpadStatus(shell_, state);
  ExpectAllShown(screen_, {{12, 73, "120", 15, 0},
                           {13, 73, "100", 15, 0},
                           {9, 61, " -250", 15, 0},
                           {9, 73, "1234567", 15, 0}});
  // The next game's numbers leave no digit of the last ones behind.
  state.column_bonus_tally = 5;
  // Smaller values come next, and the checked spans cover the cells the wider ones used, e.g. " 5
  // " over the "120" at columns 73 to 75.
  state.extra_rolls = 9;
  state.game_score = 0;
  shell_.state.player_total = 999;
  ShowQuelpadStatus(shell_, state);
  ExpectAllShown(screen_, {{12, 73, " 5 ", 15, 0},
                           {13, 73, " 9 ", 15, 0},
                           {9, 61, "    0", 15, 0},
                           {9, 73, "   999 ", 15, 0}});
}

TEST_F(QuelpadScreenTest, RedrawAfterScoresBringsBackTheGameAsItStood) {
  QuelpadState state = MidGame();
  // The end of a game credited column 1; its bonus shows 0.
  state.column_bonus[0] = 0;
  DrawQuelpadScreen(shell_, state);
  // A cleared screen with other text stands in for a screen such as the top players covering the
  // game.
  screen_.SetColours(7, 0);
  screen_.Clear();
  shell::PrintTextAt(shell_, 3, 20, "the top players", 15, 0);
  RedrawQuelpadScreen(shell_, state);
  EXPECT_TRUE(MatchesGolden(screen_, "games/quelpad/testdata/redrawn.golden"));
  ExpectAllShown(screen_, {{22, 2, "(0)", 15, 4},
                           {22, 5, "    ", 7, 0},
                           {1, 1, "      ", 7, 0},
                           {15, 59, "      ", 7, 0}});
}

TEST_F(QuelpadScreenTest, ClearButtonAreaBlanksButtonsAndPrompt) {
  DrawAtEntry(MidGame());
  // After the clear, DrawDiceBlocks repaints the blocks without faces, so row 6 shows nine shade
  // cells where die 1's face was. The legend at column 42 lies left of the cleared area.
  ClearButtonArea(shell_);
  DrawDiceBlocks(shell_);
  for (int row = 15; row <= 22; ++row) {
    EXPECT_TRUE(
        testing_support::TextIs(screen_, row, 59, std::string(22, ' '), 7, 0))
        << row;
  }
  EXPECT_TRUE(
      testing_support::TextIs(screen_, 6, 46, std::string(9, '\xB0'), 6, 0));
  EXPECT_TRUE(
      testing_support::TextIs(screen_, 22, 42, "\xAE\xAE Column Bonus", 6, 0));
}

TEST_F(QuelpadScreenTest, EachPopupOverThePlayScreen) {
  // Each case holds a message, its golden file, its pause in milliseconds and the cells to check.
  struct Case {
    QuelpadMessage message;
    const char* golden;
    int pause_ms;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {QuelpadMessage::kExtraRollUsed,
       "popup_extra_roll",
       2000,
       {{9, 15, "No Moves Remain", 14, 0},
        {11, 13, "Using an EXTRA ROLL", 11, 0}}},
      {QuelpadMessage::kGameOver,
       "popup_game_over",
       3000,
       {{8, 18, "Sorry,", 14, 0},
        {10, 13, "No Moves Remain", 11, 0},
        {12, 15, "GAME IS OVER", 14, 0}}},
      {QuelpadMessage::kWin,
       "popup_win",
       4000,
       {{9, 14, "CONGRATULATIONS,", 14, 0},
        {11, 11, "5000", 14, 0},
        {11, 15, " Point Bonus Added", 11, 0}}},
      {QuelpadMessage::kInvalidEntry,
       "popup_invalid_entry",
       2000,
       {{9, 15, "INVALID  ENTRY", 14, 0}, {11, 14, "Please Try Again", 11, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // A fresh harness per case, so the clock reading afterwards is this message's pause alone.
    ShellHarness harness(shell::ProgramId::kQuelpad);
    shell::Shell& shell = harness.NewShell();
    shell.current_player = "ANNA LEE";
    DrawQuelpadScreen(shell, MidGame());
    // A copy of the shell's screen, compared after the pop-up to show the screen was put back.
    const platform::Screen before = shell.screen();

    QuelpadPopup(shell, c.message);

    // The script's screen holds what the terminal showed during the pop-up, while shell.screen()
    // is checked against the copy from before.
    const platform::Screen& shown = harness.script().screen();
    ExpectAllShown(shown, c.shown);
    EXPECT_TRUE(MatchesGolden(
        shown, std::string("games/quelpad/testdata/") + c.golden + ".golden"));
    EXPECT_EQ(harness.clock().NowMs(), c.pause_ms);
    EXPECT_TRUE(shell.screen() == before);
  }
}

TEST_F(QuelpadScreenTest, EntriesTypedAndClicked) {
  using platform::ScriptedTerminal;
  struct Case {
    const char* what;
    std::function<void(ScriptedTerminal&)> steps;
    std::string result;
    std::string echo;  // at (20, 70), in 7 on 0
  };
  // A click after typing replaces the typed text: 3 followed by a click at row 21, column 1
  // returns 19, since row 21 lies under the last row of squares.
  const Case cases[] = {
      {"a typed square and Enter",
       [](ScriptedTerminal& s) { s.Keys("5").Enter(); }, "5", "5"},
      {"two digits end the entry", [](ScriptedTerminal& s) { s.Keys("17"); },
       "17", "17"},
      {"h acts at once", [](ScriptedTerminal& s) { s.Key('h'); }, "H", "H"},
      {"a click on row 21 under square 19",
       [](ScriptedTerminal& s) { s.Keys("3").Click(21, 1); }, "19", "19"},
      {"gaps, the dice and the legend select nothing",
       [](ScriptedTerminal& s) {
         // None of these clicks selects anything; they hit gaps between frames, a die, the legend,
         // the panel and the row under the gap after square 19's frame.
         s.Click(3, 7).Click(21, 14).Click(8, 35).Click(8, 46).Click(22, 42);
         // The last click, row 5 at column 36, is the bottom of square 6's frame and ends the
         // entry with 6.
         s.Click(18, 60).Click(14, 70).Click(21, 42).Click(5, 36);
       },
       "6", "6"},
      {"the Scores button", [](ScriptedTerminal& s) { s.Click(16, 76); }, "S",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness(shell::ProgramId::kQuelpad);
    shell::Shell& shell = harness.NewShell();
    DrawQuelpadScreen(shell, MidGame());
    // The steps are queued before the read, which must use every one of them.
    c.steps(harness.script());
    EXPECT_EQ(ReadSquareEntry(shell), c.result);
    EXPECT_EQ(harness.script().steps_left(), 0u);
    // A button returns its letter without an echo, so the two entry cells stay blank.
    if (c.echo.empty()) {
      EXPECT_EQ(shell.screen().TextAt(20, 70, 2), "  ");
    } else {
      EXPECT_TRUE(
          testing_support::TextIs(shell.screen(), 20, 70, c.echo, 7, 0));
    }
  }
}

}  // namespace
}  // namespace games::quelpad
