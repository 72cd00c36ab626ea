/*
 * Tests the title menu. Each test queues keys, clicks and escapes on the harness's scripted
 * terminal, then either runs the whole program or calls one shell routine directly. It then checks
 * the screens captured at each read, the files left in the harness folder, and any page the
 * harness was asked to open. TitleScreen and ReadsShowing both look at the screens recorded at
 * reads, so they mean something only after a run.
 */
#include "shell/title_menu.h"

#include <gtest/gtest.h>

#include "shell/screen_primitives.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::ExtendedKey;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

class TitleMenuTest : public ::testing::Test {
 protected:
  // Every test starts from a written config; a test may write it again before running, as
  // CompetitionModeShowsActive does with 1.
  TitleMenuTest() { harness_.WriteConfig(); }

  // The title screen as shown at the first read of the run.
  const platform::Screen& TitleScreen() {
    // Needs a run that reached at least one read: front() on an empty list is undefined.
    return harness_.script().screens_at_reads().front();
  }
  // Counts the reads that showed a screen holding the text.
  int ReadsShowing(const std::string& text) {
    return testing_support::ReadsShowing(harness_.script(), text);
  }

  ShellHarness harness_;
  // Declared after harness_, so harness_ is built before this reference to its script is taken.
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(TitleMenuTest, TitleScreenLayout) {
  script_.Key('E');
  EXPECT_EQ(harness_.Run(), 0);
  const platform::Screen& s = TitleScreen();
  const HotSpotSet clicks = TitleMenuSpots();
  EXPECT_TRUE(testing_support::MatchesGolden(
      s, "tests/testdata/title_screen.golden", &clicks));

  EXPECT_EQ(s.At(1, 10).ch, 218);
  EXPECT_EQ(s.At(5, 69).ch, 217);
  EXPECT_EQ(Fg(s, 1, 10), 15);
  EXPECT_EQ(Bg(s, 2, 30), 1);
  // The slid-in title ends at columns 31-51 of row 3, followed by the pad.
  EXPECT_EQ(s.TextAt(3, 31, 21), "T O B R E K   D I C E");
  EXPECT_EQ(s.At(3, 30).ch, ' ');

  struct Label {
    int row, col;
    std::string text;
    int fg, bg;
  };
  // Each button's hot letter sits one column left of the rest of its label, in colour 12 rather
  // than 0, for example "P" at (8,7) and then "lay the Game" from (8,8).
  const Label labels[] = {
      {8, 8, "lay the Game", 0, 15},
      {11, 9, "ompetition", 0, 15},
      {14, 10, "elp/Misc", 0, 15},
      {20, 9, "xit  Game", 0, 15},
      {8, 7, "P", 12, 15},
      {11, 8, "C", 12, 15},
      {14, 9, "H", 12, 15},
      {20, 8, "E", 12, 15},
      {11, 25, "Throughout the game you can use", 14, 0},
      {16, 25, "highlighted letter or number.", 14, 0},
      {8, 62, "Version Number", 0, 15},
      {9, 67, "2.1", 9, 15},
      {11, 63, "Version Date", 0, 15},
      {12, 65, "06/03/13", 9, 15},
      {14, 63, "Competition", 0, 15},
      {15, 65, "InActive", 12, 15},
      {17, 62, "Content Rating", 0, 15},
      {18, 65, "All Ages", 9, 15},
  };
  // Only the first column of each label is checked for colours; the trace names the failing label.
  for (const Label& label : labels) {
    SCOPED_TRACE(label.text);
    EXPECT_EQ(s.TextAt(label.row, label.col, label.text.size()), label.text);
    EXPECT_EQ(Fg(s, label.row, label.col), label.fg);
    EXPECT_EQ(Bg(s, label.row, label.col), label.bg);
  }
  // Each menu button is a box three rows high from column 3 to 22: its top-left corner is at
  // (top,3) and its bottom-right at (top+2,22), and its label row is top+1.
  for (int top : {7, 10, 13, 19}) {
    EXPECT_EQ(s.At(top, 3).ch, 218);
    EXPECT_EQ(s.At(top + 2, 22).ch, 217);
  }
  EXPECT_EQ(s.At(7, 59).ch, 218);
  EXPECT_EQ(Fg(s, 7, 59), 8);
  EXPECT_TRUE(ScreenHas(s, "2003-2026"));
  EXPECT_EQ(Fg(s, 25, 40), 3);
  EXPECT_EQ(harness_.script().title(), "Morvane Home Software Presents.......");
}

TEST_F(TitleMenuTest, CompetitionModeShowsActive) {
  harness_.WriteConfig(1);
  script_.Key('X');
  EXPECT_EQ(harness_.Run(), 0);
  // With competition set to 1, the status field shows ACTIVE from column 66, one column right of
  // where InActive began, in colour 9 instead of 12.
  EXPECT_EQ(TitleScreen().TextAt(15, 66, 6), "ACTIVE");
  EXPECT_EQ(Fg(TitleScreen(), 15, 66), 9);
}

TEST_F(TitleMenuTest, PlayKeysAndClicksOpenTheLogIn) {
  // Each way to play opens the log-in list; Esc cancels it and the title
  // screen waits again.
  script_.Enter().Escape().Key('p').Escape().Click(8, 12).Escape().Key('e');
  EXPECT_EQ(harness_.Run(), 0);
  // One log-in list for each of Enter, 'p' and a click at (8,12), which lands on the Play button's
  // label row.
  EXPECT_EQ(ReadsShowing("PLAYER NAME LOGIN"), 3);
}

TEST_F(TitleMenuTest, OtherKeysAreIgnoredWithoutARedraw) {
  // Row 17 lies between the Help button (rows 13-15) and the Exit button (rows 19-21), so the
  // click hits no button.
  script_.Key('Q').Key('7').Click(17, 10).Key('E');
  harness_.Run();
  const auto& reads = script_.screens_at_reads();
  // The title slid in once: the screen before each later read is unchanged
  // apart from the black echo of an ignored key at the last click.
  EXPECT_EQ(ReadsShowing("T O B R E K   D I C E"), 4);
  EXPECT_EQ(reads[1].RowText(3), reads[3].RowText(3));
  // The clock must end at 500 + 30 × 37 = 1610 ms; the ignored inputs add no pause to it.
  EXPECT_EQ(harness_.clock().NowMs(), 500 + 30 * 37);
}

TEST_F(TitleMenuTest, ScoresMenuOpensByKeysAndByClick) {
  // 'C', 's' and a click on the Competition button's row 11 each open the scores menu.
  script_.Key('C').Escape().Key('s').Escape().Click(11, 12).Escape().Key('E');
  harness_.Run();
  EXPECT_EQ(ReadsShowing("SCORES/QUILLOX PROCESSING"), 3);
  EXPECT_TRUE(ScreenHas(script_.screens_at_reads()[1],
                        "Quillox Information (Competition Feature)"));
}

TEST_F(TitleMenuTest, CompetitionInformationViewer) {
  harness_.folder().Write("COMPETITION.TXT", "Monthly prizes\r\n");
  script_.Key('S');
  // Two Downs from the first item, then Enter, choose the third item: the information viewer.
  for (int i = 0; i < 2; ++i) script_.Extended(ExtendedKey::kDown);
  script_.Enter().Escape().Key('E');
  harness_.Run();
  EXPECT_EQ(ReadsShowing("QUILLOX INFORMATION"), 1);
  EXPECT_EQ(ReadsShowing("Monthly prizes"), 1);
  // Found whatever the letter case; no second file was made.
  EXPECT_FALSE(harness_.folder().Exists("competition.txt"));
}

// Opens Help/Misc and chooses item `item` (1-5).
void ChooseHelpItem(platform::ScriptedTerminal& script, int item) {
  script.Key('H');
  // Items count from 1, so item 1 needs no Down and item 5 needs four.
  for (int i = 1; i < item; ++i) script.Extended(ExtendedKey::kDown);
  script.Enter();
}

TEST_F(TitleMenuTest, HelpMiscTextViewers) {
  harness_.folder().Write("eula.txt", "Licence terms here\r\n");
  ChooseHelpItem(script_, 2);
  script_.Escape();
  ChooseHelpItem(script_, 3);  // no history file yet: shown empty
  script_.Escape();
  ChooseHelpItem(script_, 4);  // no instructions: nothing is shown
  script_.Key('E');
  harness_.Run();
  EXPECT_EQ(ReadsShowing("Licence terms here"), 1);
  EXPECT_EQ(ReadsShowing("T O B R E K   D I C E CHANGE HISTORY"), 1);
  // Viewing the history creates its file; the instructions item creates nothing when the file is
  // absent.
  EXPECT_TRUE(harness_.folder().Exists("TOBREK.HIS"));
  EXPECT_EQ(ReadsShowing("HELP FILE"), 0);
  EXPECT_FALSE(harness_.folder().Exists("TOBREK.INS"));
}

TEST_F(TitleMenuTest, InstructionsShownWhenPresent) {
  harness_.folder().Write("TOBREK.INS", "Roll the dice.\r\n");
  ChooseHelpItem(script_, 4);
  // Enter, not Escape, leaves this viewer here.
  script_.Enter().Key('E');
  harness_.Run();
  EXPECT_EQ(ReadsShowing("T O B R E K   D I C E HELP FILE"), 1);
  EXPECT_EQ(ReadsShowing("Roll the dice."), 1);
}

TEST_F(TitleMenuTest, WebSiteItem) {
  // Cancel returns to the wait; OK opens the page and ends the program.
  ChooseHelpItem(script_, 1);
  script_.Escape();
  ChooseHelpItem(script_, 1);
  script_.Enter();
  EXPECT_EQ(harness_.Run(), 0);
  EXPECT_EQ(ReadsShowing("TRANSFER TO OUR WEB SITE"), 2);
  EXPECT_EQ(ReadsShowing("YOU  MUST BE CONNECTED TO THE INTERNET!"), 2);
  // ASSERT stops the test before opened()[0] is read from an empty list.
  ASSERT_EQ(harness_.opened().size(), 1u);
  EXPECT_EQ(harness_.opened()[0], harness_.params().web_address);
  // OK ends the program with no more input, and every queued step was still used.
  EXPECT_EQ(script_.steps_left(), 0u);
}

TEST_F(TitleMenuTest, WebSiteWithoutAnOpenerGivesTheAddressAndWaitsAgain) {
  harness_.set_opener_works(false);
  ChooseHelpItem(script_, 1);
  // The first Enter confirms the transfer and the second closes the failure message; 'E' then
  // leaves the title screen.
  script_.Enter().Enter().Key('E');
  EXPECT_EQ(harness_.Run(), 0);
  // The attempt to open the page is recorded even though the opener fails.
  EXPECT_EQ(harness_.opened().size(), 1u);
  EXPECT_EQ(ReadsShowing("No web browser could be started."), 1);
  EXPECT_EQ(ReadsShowing("Please visit " +
                         std::string(harness_.params().web_address)),
            1);
  EXPECT_EQ(script_.steps_left(), 0u);
}

TEST_F(TitleMenuTest, BackupRestoreMenuShowsItsChoices) {
  ChooseHelpItem(script_, 5);
  script_.Escape().Key('E');
  harness_.Run();
  EXPECT_EQ(ReadsShowing("BACKUP/RESTORE MENU"), 1);
  EXPECT_EQ(ReadsShowing("Backup Player File"), 1);
}

TEST_F(TitleMenuTest, ViewerInAFolderThatCannotBeWritten) {
  Shell& shell = harness_.NewShell();
  // No file can be created in this folder, yet the viewer must still show its title.
  shell.platform.data_folder = "/nonexistent-folder/";
  script_.Escape();
  ShowTextFile(shell, shell.DataPath("TOBREK.HIS"), "HISTORY");
  EXPECT_TRUE(ScreenHas(script_.screens_at_reads().back(), "HISTORY"));
}

TEST_F(TitleMenuTest, AboutBox) {
  Shell& shell = harness_.NewShell();
  shell.year_span = "2003-2026";
  // Queued before the call so that the about box's read has a key to close it.
  script_.Enter();
  ShowAboutBox(shell, "TOBREK DICE", "2.1", "06/03/13", shell.year_span);
  const platform::Screen& shown = script_.screens_at_reads().back();
  EXPECT_TRUE(ScreenHas(shown, "About TOBREK DICE"));
  EXPECT_TRUE(ScreenHas(shown, "v2.1     06/03/13"));

  // The rights line is wider than the box: it reads whole over two rows,
  // neither of them a lone word.
  int row = 1;
  while (row < platform::Screen::kRows &&
         shown.RowText(row).find("Copyright") == std::string::npos) {
    ++row;
  }
  // find gives a 0-based index; the +1 makes a 1-based column, which substr(col - 1) turns back.
  const int col = static_cast<int>(shown.RowText(row).find("Copyright")) + 1;
  auto words_at = [&](int r) {  // up to the box's right border
    std::string text = shown.RowText(r).substr(col - 1);
    // Cuts the row at the first '\xBA' after the column, then drops trailing spaces.
    text.erase(text.find('\xBA'));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  const std::string first = words_at(row);
  const std::string second = words_at(row + 1);
  EXPECT_EQ(first + " " + second,
            "Copyright (c) 2003-2026 Morvane Home Software.  All Rights "
            "Reserved.");
  // A space in each row shows that neither row holds a lone word.
  EXPECT_NE(first.find(' '), std::string::npos);
  EXPECT_NE(second.find(' '), std::string::npos);
}

TEST(SlideInTitleTest, TrimsCutsAndPads) {
  struct Case {
    std::string text;
    int width;
    std::string result;
  };
  const Case cases[] = {
      {"  AB  ", 10, "AB    "},        // (10 - 2) / 2 = 4
      {"ABC", 20, "ABC        "},      // 8.5 rounds to 8
      {"ABCDE", 20, "ABCDE        "},  // 7.5 rounds to 8
      {"ABCDEFGH", 4, "ABCD"},
  };
  for (const Case& c : cases) {
    // A fresh harness for each case, so no screen carries over from the case before.
    ShellHarness harness;
    Shell& shell = harness.NewShell();
    std::string text = c.text;
    int col = 60;
    // The text is changed in place, trimmed, cut or padded to the result; it ends at column 60, so
    // "AB    " fills columns 55-60.
    SlideInTitle(shell, text, 3, col, c.width, 15, 1);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(
        shell.screen().TextAt(3, 60 - c.result.size() + 1, c.result.size()),
        c.result);
  }
}

}  // namespace
}  // namespace shell
