/*
 * Checks the dice game's play screen through a scripted harness. It covers the labels, frame and
 * status fields that DrawTobrekScreen and the Show* calls put at fixed rows and columns, and
 * golden snapshots of the play and bonus screens. It also covers the pop-ups, the
 * invalid-deductions notice, how clicks and keys on the screen become an entry, and the hot-spot
 * sets. Most tests draw the full screen first and then layer the other calls on it, in the order a
 * game uses them. Pop-up and heading checks read the scripted terminal's screen, which still holds
 * what was shown, while the shell's own screen must equal a copy taken beforehand. The harness
 * clock shows how long each display paused.
 */
#include "games/tobrek/play_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tobrek/popups.h"
#include "games/tobrek/screen_items.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::tobrek {
namespace {

using testing_support::Bg;
using testing_support::Fg;
using testing_support::ShellHarness;

// Frame characters for building expected bar strings; kFull has the same byte value as the 0xDB
// compared directly against single cells below.
constexpr char kHalf = '\xDC';
constexpr char kFull = '\xDB';

using testing_support::ExpectAllShown;
using testing_support::ExpectShown;
using testing_support::Shown;

// Shares one harness and shell across a test, with the player, allowance, high score and games
// counter preset so the status fields have known text.
class TobrekScreenTest : public ::testing::Test {
 protected:
  // The name is padded with blanks and the allowance has blanks around it; the expected texts
  // below show only their trimmed forms ("ANNA LEE", "25"). The total 12345 appears right-aligned
  // as "  12345" and the counter 7 as "  7".
  TobrekScreenTest() {
    shell_.current_player = "ANNA LEE                      ";
    shell_.play_allowance_text = "  25 ";
    shell_.state.player_total = 12345;
    shell_.state.games_counter = 7;
  }

  ShellHarness harness_;
  // Members are initialised in declaration order, so harness_ must stay above shell_, and shell_
  // above screen_, for these references to bind to live objects.
  shell::Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(TobrekScreenTest, PlayScreenLabelsAndButtons) {
  DrawTobrekScreen(shell_);
  ExpectAllShown(
      screen_,
      {
          {1, 11, std::string(16, kHalf), 1, 0},
          {1, 27, " T O B R E K   D I C E ", 4, 7},
          {1, 50, std::string(15, kHalf), 1, 0},
          {3, 13, "Current Pts:                            Games", 12, 0},
          {4, 13, "High Score :                      ", 12, 0},
          {4, 51, "UNLIMITED", 15, 0},
          {8, 25, " ....   50 Pts ", 0, 7},
          {10, 25, " ....  100 Pts ", 0, 7},
          {12, 25, " ....  250 Pts ", 0, 7},
          {8, 51, "[", 1, 0},
          {8, 52, "Backspace", 14, 0},
          {8, 61, "]", 1, 0},
          {10, 51, "[", 1, 0},
          {10, 52, "  ENTER  ", 14, 0},
          {10, 61, " ]", 1, 0},
          {12, 52, "  None   ", 14, 0},
          {16, 16, "[  ", 11, 0},
          {16, 19, "Q", 14, 0},
          {16, 20, "uit  ]       [ ", 11, 0},
          {16, 35, "S", 14, 0},
          {16, 36, "cores ]       [  ", 11, 0},
          {16, 53, "H", 14, 0},
          {16, 54, "elp  ]", 11, 0},
          {19, 18, "Insurance Markers:         Die Total:", 13, 0},
          {20, 16, "Option or Number(s) to Remove [", 11, 0},
          {20, 47, "0", 14, 0},
          {20, 48, "=", 11, 0},
          {20, 49, "NONE", 14, 0},
          {20, 53, "]:", 11, 0},
          // "Now Playing: ANNA LEE" is 21 long, so it starts at 41 - 11.
          {25, 30, "Now Playing", 11, 0},
          {25, 41, ": ANNA LEE", 15, 0},
      });
  // The cell before column 30 stays blank, so the right-aligned "Now Playing" line begins exactly
  // where the comment above works out.
  EXPECT_EQ(screen_.At(25, 29).ch, ' ');
}

TEST_F(TobrekScreenTest, GoldenPlayAndBonusScreens) {
  DrawTobrekScreen(shell_);
  ShowTobrekStatus(shell_, 650);
  DrawNumberRows(shell_, "1 3   5 9 2   7 6");
  ShowRollStatus(shell_, 1, 9);
  // The hot-spot set built from the same board text goes to the golden comparison along with the
  // screen.
  const shell::HotSpotSet board = GameBoardSpots("1 3   5 9 2   7 6");
  EXPECT_TRUE(testing_support::MatchesGolden(
      screen_, "games/tobrek/testdata/play_screen.golden", &board));

  // The play areas are cleared before the bonus screen is drawn, the same order a game follows
  // when the bonus round begins.
  ClearPlayAreas(shell_);
  ShowBonusHeading(shell_);
  ShowBonusRoll(shell_, 600, "1   3 4 5 6 7 8 9", 7);
  ShowBonusPrompt(shell_);
  const shell::HotSpotSet bonus = BonusRoundSpots("1   3 4 5 6 7 8 9");
  EXPECT_TRUE(testing_support::MatchesGolden(
      screen_, "games/tobrek/testdata/bonus_round.golden", &bonus));
}

TEST_F(TobrekScreenTest, FrameBars) {
  DrawTobrekScreen(shell_);
  // The vertical bars are drawn after the horizontal ones, so they end in
  // full blocks where they meet.
  for (int row : {6, 14, 22}) {
    SCOPED_TRACE(row);
    // The bar spans 54 cells, columns 11 to 64: a full block at each end and 52 half blocks
    // between.
    std::string bar = kFull + std::string(52, kHalf) + kFull;
    // Row 14 is also crossed by the inner vertical bar at column 48, which is index 37 of a string
    // that starts at column 11.
    if (row == 14) bar[48 - 11] = kFull;
    ExpectShown(screen_, {row, 11, bar, 1, 0});
  }
  for (int row = 2; row <= 21; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(screen_.At(row, 11).ch, 0xDB);
    EXPECT_EQ(screen_.At(row, 64).ch, 0xDB);
    // The inner bar at column 48 covers only rows 7 to 14; rows 5 and 15 next to it must stay
    // blank, and rows 6 and 22 keep the half block of the horizontal bar.
    if (row >= 7 && row <= 14) {
      EXPECT_EQ(screen_.At(row, 48).ch, 0xDB);
    } else if (row == 5 || row == 15) {
      EXPECT_EQ(screen_.At(row, 48).ch, ' ');
    }
  }
  // One column outside each side of the frame on the title row stays blank, so the bars do not
  // overrun.
  EXPECT_EQ(screen_.At(1, 10).ch, ' ');
  EXPECT_EQ(screen_.At(1, 65).ch, ' ');
}

// In competition mode the games counter "  7" is shown with "of" and the allowance, trimmed to
// "25" and starting at column 57.
TEST_F(TobrekScreenTest, CompetitionModeShowsGamesOfAllowance) {
  shell_.competition = shell::Competition::kOn;
  DrawTobrekScreen(shell_);
  ShowTobrekStatus(shell_, 650);
  ExpectAllShown(screen_, {
                              {3, 26, "    650", 15, 0},
                              {4, 26, "  12345", 15, 0},
                              {4, 50, "  7", 15, 0},
                              {4, 53, " ", 12, 0},
                              {4, 54, "of", 12, 0},
                              {4, 57, "25", 15, 0},
                          });
  // The three cells after the two-digit allowance are blanked, so the blanks around the allowance
  // text do not show.
  EXPECT_EQ(screen_.TextAt(4, 59, 3), "   ");

  // Outside competition mode the counter is not shown.
  shell_.competition = shell::Competition::kOff;
  DrawTobrekScreen(shell_);
  ShowTobrekStatus(shell_, 0);
  ExpectAllShown(screen_, {{3, 26, "      0", 15, 0},
                           {4, 26, "  12345", 15, 0},
                           {4, 47, "  ", 15, 0},
                           {4, 49, "  ", 12, 0},
                           {4, 51, "UNLIMITED", 15, 0}});
}

// A total that falls from eight digits to seven leaves no digit of the
// eighth behind (it read "99950000"), and one too long for the row's room
// is shortened rather than run into the games counter.
TEST_F(TobrekScreenTest, AHighScoreThatLosesADigitLeavesNoneBehind) {
  shell_.competition = shell::Competition::kOn;
  DrawTobrekScreen(shell_);
  // An eight-digit total fills columns 26 to 33 and leaves a blank at column 34.
  shell_.state.player_total = 10010000;
  ShowTobrekStatus(shell_, 0);
  EXPECT_EQ(screen_.TextAt(4, 26, 9), "10010000 ");
  shell_.state.player_total = 9995000;
  ShowTobrekStatus(shell_, 0);
  // The seven-digit total is followed by 16 blanks, so the field runs from column 26 to 48 and the
  // old eighth digit at column 33 is overwritten. The label colour 12 resumes at column 49.
  ExpectAllShown(screen_, {{4, 13, "High Score :", 12, 0},
                           {4, 25, " ", 12, 0},
                           {4, 26, "9995000" + std::string(16, ' '), 15, 0},
                           {4, 49, " ", 12, 0},
                           {4, 50, "  7", 15, 0},
                           {4, 54, "of", 12, 0}});
  // A value far too wide for the field appears in exponent form, "1.0E+30". It still fits the same
  // 23 cells, and the games counter at column 50 is left intact.
  shell_.state.player_total = 1e30;
  ShowTobrekStatus(shell_, 0);
  ExpectAllShown(screen_, {{4, 26, "1.0E+30" + std::string(16, ' '), 15, 0},
                           {4, 50, "  7", 15, 0}});
}

TEST_F(TobrekScreenTest, LabelsOnlyLeavesTheRestOfTheScreen) {
  DrawTobrekScreen(shell_);
  // Marks are written in colour 2 over the title, the board, the bottom bar and the prompt label,
  // so the test can see which of them the labels-only redraw replaces.
  screen_.SetColours(2, 0);
  shell::WriteAt(shell_, 1, 30, "XX");  // over the title
  shell::WriteAt(shell_, 9, 20, "Y");   // the board area
  shell::WriteAt(shell_, 22, 30, "Z");  // the bottom bar
  shell::WriteAt(shell_, 20, 16, "WWWW");
  DrawTobrekScreen(shell_, /*labels_only=*/true);
  EXPECT_EQ(screen_.TextAt(1, 30, 2), "XX");
  EXPECT_EQ(screen_.TextAt(9, 20, 1), "Y");
  EXPECT_EQ(screen_.TextAt(22, 30, 1), "Z");
  // Only the prompt label is rewritten, back in its own colour 11. The title, board and bottom-bar
  // marks survive.
  ExpectShown(screen_, {20, 16, "Opti", 11, 0});
}

TEST_F(TobrekScreenTest, NumberRowsAndRollStatus) {
  DrawTobrekScreen(shell_);
  DrawNumberRows(shell_, "1 3   5 9 2   7 6");
  // Each five-character board row is drawn from column 19 with a leading blank. Board text "1 3
  // 5 9 2   7 6" splits at offsets 0, 6 and 12 into "1 3  ", "5 9 2" and "  7 6". The points
  // column at 25 is left alone.
  ExpectAllShown(screen_, {{8, 19, " 1 3  ", 0, 7},
                           {10, 19, " 5 9 2", 0, 7},
                           {12, 19, "   7 6", 0, 7},
                           {8, 25, " ....", 0, 7}});

  // Leftover entry text in the field at row 20, column 55 must be wiped by ShowRollStatus.
  screen_.SetColours(15, 0);
  shell::WriteAt(shell_, 20, 55, "123456");
  // The roll number takes three cells. " 10" is shown first, then " 9 ", whose trailing blank
  // clears the 0 of the earlier 10.
  ShowRollStatus(shell_, 10, 12);
  ExpectShown(screen_, {19, 36, " 10", 15, 0});
  ShowRollStatus(shell_, 9, 7);
  ExpectAllShown(screen_, {{19, 36, " 9 ", 15, 0},
                           {19, 45, "Die Total:", 13, 0},
                           {19, 56, " 7", 15, 0},
                           {20, 55, "      ", 15, 0}});
}

TEST_F(TobrekScreenTest, ClearPlayAreasKeepsTheFrameAndButtons) {
  DrawTobrekScreen(shell_);
  ShowTobrekStatus(shell_, 400);
  DrawNumberRows(shell_, "1 3 8 5 9 2 4 7 6");
  ShowRollStatus(shell_, 2, 9);
  ClearPlayAreas(shell_);
  // The status rows 3 to 5 are blanked from column 13 to 63 in colour 7.
  for (int row = 3; row <= 5; ++row) {
    ExpectShown(screen_, {row, 13, std::string(51, ' '), 7, 0});
  }
  // The board area from column 18 to 46 is blanked, but the inner bar at column 48 survives.
  for (int row = 8; row <= 12; ++row) {
    ExpectShown(screen_, {row, 18, std::string(29, ' '), 7, 0});
    EXPECT_EQ(screen_.At(row, 48).ch, 0xDB);
  }
  // Rows 16 to 19, columns 12 to 63, are blanked too. The button row is among them, while the side
  // buttons, the prompt and the bottom bar checked below remain.
  for (int row = 16; row <= 19; ++row) {
    ExpectShown(screen_, {row, 12, std::string(52, ' '), 7, 0});
  }
  ExpectAllShown(screen_, {{8, 51, "[", 1, 0},
                           {20, 16, "Option", 11, 0},
                           {22, 11, std::string(54, kFull), 1, 0}});
}

TEST_F(TobrekScreenTest, BonusRoundDisplay) {
  DrawTobrekScreen(shell_);
  ClearPlayAreas(shell_);
  ShowBonusHeading(shell_);
  // The heading pauses for one second on the harness clock. Its text is read from the scripted
  // terminal's screen.
  EXPECT_EQ(harness_.clock().NowMs(), 1000);
  ExpectAllShown(script_.screen(),
                 {{3, 31, "CONGRATULATIONS....", 13, 0},
                  {4, 21, "You Have Reached The BONUS Round !!!", 10, 0}});

  ShowBonusRoll(shell_, 600, "1   3 4 5 6 7 8 9", 7);
  ShowBonusPrompt(shell_);
  // The bonus display shows the points right-aligned in four cells at column 42 and the board text
  // as it stands. It blanks the left part of row 16 and puts its own prompt, whose NONE sits at
  // column 47 rather than 49.
  ExpectAllShown(screen_, {
                              {8, 20, "Total Points", 4, 0},
                              {8, 42, " 600", 15, 0},
                              {10, 20, "Bonus... ", 13, 0},
                              {10, 29, "1   3 4 5 6 7 8 9", 11, 0},
                              {16, 12, std::string(14, ' '), 7, 0},
                              {16, 26, "You have rolled a total of:", 10, 0},
                              {16, 54, " 7", 14, 0},
                              {20, 16, "  Enter number(s) to remove [", 15, 0},
                              {20, 45, "0", 14, 0},
                              {20, 46, "=", 15, 0},
                              {20, 47, "NONE", 14, 0},
                              {20, 51, "]:       ", 15, 0},
                          });
}

TEST(TobrekPopupTest, EachMessageAtItsPlace) {
  struct Case {
    TobrekMessage message;
    std::string detail;
    const char* golden;
    std::vector<Shown> shown;
  };
  // Each case pairs a message and its detail with its golden file and the lines expected at their
  // places. The highlighted detail parts are in colour 11, the rest in colour 14.
  const Case cases[] = {
      {TobrekMessage::kQuitOnlyAtStart,
       "",
       "popup_quit_only_at_start",
       {{9, 18, "QUIT is Only Valid At The", 14, 0},
        {11, 19, "Beginning Of Each Game", 14, 0}}},
      {TobrekMessage::kSumNotDiceTotal,
       "",
       "popup_sum_not_dice_total",
       {{9, 16, "Number(s) You Entered Are Not", 14, 0},
        {11, 19, "Equal To The Die Total!", 14, 0}}},
      {TobrekMessage::kInvalidNumber,
       "0",
       "popup_invalid_number",
       {{10, 16, "Number 0 Not A Valid Number!", 14, 0}}},
      {TobrekMessage::kBonusInvalidNumber,
       "3",
       "popup_bonus_invalid_number",
       {{9, 17, "Number ", 14, 0},
        {9, 24, "3", 11, 0},
        {9, 25, " Not A Valid Number", 14, 0}}},
      {TobrekMessage::kDuplicateNumber,
       "",
       "popup_duplicate_number",
       {{10, 18, "Duplicate Number Entered!", 14, 0}}},
      {TobrekMessage::kMarkersPaid,
       "300",
       "popup_markers_paid",
       {{9, 20, "You Have Won ", 14, 0},
        {9, 33, "300", 11, 0},
        {9, 36, " pts", 14, 0},
        {11, 14, "For The Unused Insurance Markers!", 14, 0}}},
      {TobrekMessage::kNoScore,
       "",
       "popup_no_score",
       {{10, 15, "Sorry ... no score this round!", 14, 0}}},
      {TobrekMessage::kGameWon,
       AmountText(650),
       "popup_game_won",
       {{9, 16, "CONGRATULATIONS, You Have Won", 14, 0},
        {11, 24, "650", 11, 0},
        {11, 27, "  Points!", 14, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // A fresh harness per case starts the clock at zero, so each case sees exactly one popup's
    // pause.
    ShellHarness harness;
    shell::Shell& shell = harness.NewShell();
    DrawTobrekScreen(shell);
    DrawNumberRows(shell, "1 3 8 5 9 2 4 7 6");
    // Copy of the screen before the popup, used to check that the popup restores every cell.
    const platform::Screen before = shell.screen();

    TobrekPopup(shell, c.message, c.detail);

    const platform::Screen& shown = harness.script().screen();
    EXPECT_TRUE(testing_support::MatchesGolden(
        shown, std::string("games/tobrek/testdata/") + c.golden + ".golden"));
    ExpectAllShown(shown, c.shown);
    // The band is blanked in black, the box framed in light red.
    ExpectAllShown(shown, {{6, 12, std::string(36, ' '), 15, 0},
                           {14, 12, std::string(36, ' '), 15, 0}});
    EXPECT_EQ(shown.At(7, 12).ch, 0xDA);
    EXPECT_EQ(shown.At(13, 47).ch, 0xD9);
    EXPECT_EQ(Fg(shown, 13, 47), 12);
    EXPECT_EQ(shown.At(10, 48).ch, 0xDB);  // outside the band
    // 4000 ms is the popup's fixed display time.
    EXPECT_EQ(harness.clock().NowMs(), 4000);
    // The terminal screen still shows the popup while the shell's screen is back to the copy taken
    // before it.
    EXPECT_TRUE(shell.screen() == before);
  }
}

TEST(TobrekPopupTest, InvalidDeductionsNotice) {
  ShellHarness harness;
  shell::Shell& shell = harness.NewShell();
  DrawTobrekScreen(shell);
  ShowInvalidDeductionsNotice(shell);
  const platform::Screen& screen = shell.screen();
  EXPECT_TRUE(testing_support::MatchesGolden(
      screen, "games/tobrek/testdata/invalid_deductions_notice.golden"));
  ExpectShown(
      screen,
      {6, 1, "Point Deduction Value Invalid.... Using Default Values!!!", 7,
       0});
  // The notice clears the whole screen first, so the top and bottom rows are entirely blank.
  EXPECT_EQ(screen.RowText(1), std::string(80, ' '));
  EXPECT_EQ(screen.RowText(25), std::string(80, ' '));
  // Three beeps with a 2000 ms pause after each give the 6000 ms on the clock.
  EXPECT_EQ(harness.script().beeps(), 3);
  EXPECT_EQ(harness.clock().NowMs(), 6000);
}

// Scripted keys and clicks read on the play screen.
struct Step {
  std::string keys;  // typed, or empty for the click
  // The click's screen position, used only when keys is empty.
  int row = 0;
  int col = 0;
};

// Queues every scripted step before reading, so the reader consumes them in order as its input.
// The bonus flag picks the bonus-round reader instead of the main-game reader.
std::string ReadWith(ShellHarness& harness, shell::Shell& shell,
                     const std::vector<Step>& steps, bool bonus,
                     std::string_view board) {
  for (const Step& step : steps) {
    if (step.keys.empty()) {
      harness.script().Click(step.row, step.col);
    } else {
      harness.script().Keys(step.keys);
    }
  }
  return bonus ? ReadBonusEntry(shell, board) : ReadTobrekEntry(shell, board);
}

TEST(TobrekInputTest, ClicksOnThePlayScreen) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string result;
  };
  // The board shown is "1   8 5 9 2 4   6", each row drawn from column 20 at its first character.
  // A click at 8,22 lands on the removed 3 and types a blank, which gives "19 ". Q, S and H end
  // the read at once, even with digits typed. With nothing typed, a None click alone ends it with
  // "0". After a digit, None types a 0 that Backspace then removes. Separator cells, gaps between
  // buttons, rows between board rows and the Backspace bracket at column 61 are misses.
  const Case cases[] = {
      {"board cells, then a removed cell",
       {{"", 8, 20}, {"", 10, 22}, {"", 8, 22}, {"\r"}},
       "19 "},
      {"Quit while 12 is typed", {{"12"}, {"", 16, 20}}, "Q"},
      {"Scores and Help act at once", {{"4"}, {"", 16, 41}}, "S"},
      {"Help", {{"", 16, 50}}, "H"},
      {"ENTER with 36 typed", {{"36"}, {"", 10, 60}}, "36"},
      {"None with nothing typed", {{"", 12, 52}}, "0"},
      {"the prompt's NONE", {{"", 20, 52}}, "0"},
      {"None after a digit, Backspace",
       {{"3"}, {"", 12, 55}, {"", 8, 52}, {"6"}, {"", 10, 52}},
       "36"},
      {"misses are ignored",
       {{"", 8, 21}, {"", 16, 26}, {"", 11, 20}, {"", 8, 61}, {"5\r"}},
       "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    shell::Shell& shell = harness.NewShell();
    DrawTobrekScreen(shell);
    DrawNumberRows(shell, "1 3 8 5 9 2 4 7 6");
    // The board as it stands after the 3 and the 7 were removed: clicks
    // type what is shown now, not what the board held before.
    DrawNumberRows(shell, "1   8 5 9 2 4   6");
    EXPECT_EQ(ReadWith(harness, shell, c.steps, false, "1   8 5 9 2 4   6"),
              c.result);
    // No step may be left over, so the reader must stop exactly after the last scripted step.
    EXPECT_EQ(harness.script().steps_left(), 0u);
  }
}

TEST(TobrekInputTest, EntryIsEchoedInTheField) {
  ShellHarness harness;
  shell::Shell& shell = harness.NewShell();
  DrawTobrekScreen(shell);
  DrawNumberRows(shell, "1 3 8 5 9 2 4 7 6");
  ShowRollStatus(shell, 0, 9);
  // The click at 10,22 is the middle cell of the second row "5 9 2", so it types 9, which is
  // echoed in the field at column 56.
  EXPECT_EQ(ReadWith(harness, shell, {{"", 10, 22}, {"\r"}}, false,
                     "1 3 8 5 9 2 4 7 6"),
            "9");
  ExpectShown(shell.screen(), {20, 56, "9", 15, 0});
}

TEST(TobrekInputTest, BonusRoundClicks) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string result;
  };
  // Bonus digit spots sit two columns apart from column 29, in the ordered board's positions. A
  // click at column 31 types 2 even though 2 is shown as removed. The bonus ENTER is at column 56,
  // its Backspace at 8,60 and its prompt NONE at 20,47. Q, S, H and the main board's cells do
  // nothing here.
  const Case cases[] = {
      // The ordered board's digits, also where one was removed.
      {"digits 1-4",
       {{"", 10, 29}, {"", 10, 31}, {"", 10, 33}, {"", 10, 35}},
       "1234"},
      {"digits 5-8",
       {{"", 10, 37}, {"", 10, 39}, {"", 10, 41}, {"", 10, 43}},
       "5678"},
      {"digit 9, ENTER", {{"", 10, 45}, {"", 10, 56}}, "9"},
      {"between digits",
       {{"", 10, 30}, {"", 10, 46}, {"", 10, 28}, {"\r"}},
       ""},
      {"Backspace", {{"12"}, {"", 8, 60}, {"\r"}}, "1"},
      {"None", {{"", 12, 52}}, "0"},
      {"the prompt's NONE", {{"", 20, 47}}, "0"},
      {"no Quit, Scores or Help",
       {{"", 16, 20}, {"", 16, 35}, {"", 16, 53}, {"", 8, 20}, {"7\r"}},
       "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    shell::Shell& shell = harness.NewShell();
    DrawTobrekScreen(shell);
    ClearPlayAreas(shell);
    ShowBonusRoll(shell, 500, "1   3 4 5 6 7 8 9", 8);
    EXPECT_EQ(ReadWith(harness, shell, c.steps, true, "1   3 4 5 6 7 8 9"),
              c.result);
    EXPECT_EQ(harness.script().steps_left(), 0u);
  }
}

// Each spot's text is a single character, so the length of board_keys is the spot's position plus
// one. The test relies on this when it checks that only the first three spots (Q, S, H) return a
// result.
TEST(TobrekHotSpotsTest, SetsAsRegistered) {
  const shell::HotSpotSet board = GameBoardSpots("1 3 8 5 9 2 4 7 6");
  const shell::HotSpotSet bonus = BonusRoundSpots("1   3 4 5 6 7 8 9");
  std::string board_keys;
  for (const shell::HotSpot& spot : board) {
    board_keys += spot.text;
    // Only the three buttons answer at once; every other region types.
    EXPECT_EQ(spot.outcome == shell::HotSpot::Outcome::kResult,
              board_keys.size() <= 3)
        << spot.text;
  }
  // After the buttons come None, Backspace, ENTER and the prompt's NONE, then the nine board
  // digits in layout order with the blanks dropped.
  EXPECT_EQ(board_keys, "QSH0\b\r0138592476");
  std::string bonus_keys;
  for (const shell::HotSpot& spot : bonus) {
    bonus_keys += spot.text;
    EXPECT_EQ(spot.outcome, shell::HotSpot::Outcome::kKey);
  }
  // The bonus set has no Q, S or H. Every one of its 13 spots types a key.
  EXPECT_EQ(bonus_keys, "\b\r00123456789");
}

}  // namespace
}  // namespace games::tobrek
