/*
 * Tests the shell's screen drawing helpers on the screen of a fresh harness shell: bordered boxes
 * of each style, centring of text, printing, recolouring and clearing of row spans, and the
 * message and popup screens that wait and then put back what they covered. Cells are read back one
 * at a time for their character, and Fg and Bg pull out a cell's colours. For waits, the harness
 * script supplies keys or time-outs and keeps the screen seen at each read, and the harness clock
 * shows how long each wait took.
 */
#include "shell/screen_primitives.h"

#include <gtest/gtest.h>

#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::Bg;
using testing_support::Fg;
using testing_support::ShellHarness;

class ScreenPrimitivesTest : public ::testing::Test {
 protected:
  ShellHarness harness_;
  // Declared after harness_, because members are set up in declaration order and NewShell needs
  // the harness to exist.
  Shell& shell_ = harness_.NewShell();
  platform::Screen& screen_ = shell_.screen();
};

TEST_F(ScreenPrimitivesTest, DrawBoxUsesTheBorderOfEachStyle) {
  struct Case {
    int style;
    uint8_t top_left, top_right, bottom_left, bottom_right, horizontal,
        vertical;
  };
  // Styles 1 to 4 each have their own border characters. Styles outside that range still draw the
  // box, with character 0 in every border cell, and still blank the inside and set the colours.
  const Case cases[] = {{1, 218, 191, 192, 217, 196, 179},
                        {2, 201, 187, 200, 188, 205, 186},
                        {3, 214, 183, 211, 189, 196, 186},
                        {4, 213, 184, 212, 190, 205, 179},
                        {5, 0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // Rows 3 to 7, columns 5 to 20. Cell (3,12) lies on the top edge, (5,20) on the right edge and
    // (5,12) inside, so the border, the fill and both colours are all checked.
    DrawBox(shell_, 3, 5, 7, 20, c.style, 12, 1);
    EXPECT_EQ(screen_.At(3, 5).ch, c.top_left);
    EXPECT_EQ(screen_.At(3, 20).ch, c.top_right);
    EXPECT_EQ(screen_.At(7, 5).ch, c.bottom_left);
    EXPECT_EQ(screen_.At(7, 20).ch, c.bottom_right);
    EXPECT_EQ(screen_.At(3, 12).ch, c.horizontal);
    EXPECT_EQ(screen_.At(5, 20).ch, c.vertical);
    EXPECT_EQ(screen_.At(5, 12).ch, ' ');
    EXPECT_EQ(Fg(screen_, 7, 20), 12);
    EXPECT_EQ(Bg(screen_, 5, 12), 1);
  }
}

TEST_F(ScreenPrimitivesTest, DegenerateBoxes) {
  DrawBox(shell_, 2, 10, 4, 11, kBoxSingle, 15, 0);
  // Two columns wide leaves no room for horizontal cells, so the top row is just the two corners
  // and each middle row has a vertical on both sides.
  EXPECT_EQ(screen_.TextAt(2, 10, 2), "\xDA\xBF");
  EXPECT_EQ(screen_.TextAt(3, 10, 2), "\xB3\xB3");
  // A one-row box shows only its bottom line, printed over the top line.
  DrawBox(shell_, 10, 1, 10, 5, kBoxSingle, 15, 0);
  EXPECT_EQ(screen_.TextAt(10, 1, 5), "\xC0\xC4\xC4\xC4\xD9");
  // Boxes partly off the screen draw what is on it and nothing else.
  DrawBox(shell_, 23, 70, 30, 95, kBoxDouble, 15, 0);
  EXPECT_EQ(screen_.At(23, 70).ch, 201);
}

TEST_F(ScreenPrimitivesTest, CenterColumnAndCentredPrinting) {
  struct Case {
    std::string text;
    int column;
  };
  // CenterColumn is 41 minus half the length rounded up: 13 characters give 41 - 7 = 34, 12 give
  // 41 - 6 = 35, and empty text gives 41.
  for (const Case& c :
       {Case{"", 41}, Case{"Press ANY Key", 34}, Case{"123456789012", 35}}) {
    EXPECT_EQ(CenterColumn(c.text), c.column) << c.text;
  }
  PrintTextAt(shell_, 17, kCentred, "Press ANY Key", 14, 0);
  EXPECT_EQ(screen_.TextAt(17, 34, 13), "Press ANY Key");
  // The cursor stops just past the text, at 34 + 13 = 47.
  EXPECT_EQ(screen_.cursor_col(), 47);
}

TEST_F(ScreenPrimitivesTest, ClearingAndRecolouring) {
  PrintTextAt(shell_, 5, 10, "ABCDEFGH", 7, 0);
  // Only the colours of columns 11 to 13 change. The characters stay, and columns 10 and 14 keep
  // foreground 7.
  RecolourCells(shell_, 5, 11, 3, 12, 15);
  EXPECT_EQ(screen_.TextAt(5, 10, 8), "ABCDEFGH");
  EXPECT_EQ(Fg(screen_, 5, 10), 7);
  EXPECT_EQ(Fg(screen_, 5, 11), 12);
  EXPECT_EQ(Bg(screen_, 5, 13), 15);
  EXPECT_EQ(Fg(screen_, 5, 14), 7);

  ClearRowToEnd(shell_, 5, 12, 1);
  EXPECT_EQ(screen_.TextAt(5, 10, 3), "AB ");
  // The blank cells run to column 80, with background 1 and foreground 15.
  EXPECT_EQ(Bg(screen_, 5, 80), 1);
  EXPECT_EQ(Fg(screen_, 5, 80), 15);

  // Cells 3 to 6 of row 6 are blanked on background 2, column 7 is left alone, and then the cursor
  // moves to the start of the next row.
  ClearRowSpan(shell_, 6, 3, 4, 2);
  EXPECT_EQ(screen_.cursor_row(), 7);
  EXPECT_EQ(screen_.cursor_col(), 1);
  EXPECT_EQ(Bg(screen_, 6, 6), 2);
  EXPECT_NE(Bg(screen_, 6, 7), 2);
}

TEST_F(ScreenPrimitivesTest, ClearRowSpanOnTheLastRowScrollsTheScreen) {
  PrintTextAt(shell_, 2, 1, "top", 7, 0);
  // Moving the cursor past row 25 scrolls the screen up, so "top" goes from row 2 to row 1.
  ClearRowSpan(shell_, 25, 1, 10, 0);
  EXPECT_EQ(screen_.TextAt(1, 1, 3), "top");
}

TEST_F(ScreenPrimitivesTest, MessageScreenLayoutAndRestore) {
  PrintTextAt(shell_, 13, 30, "under the panel", 7, 0);
  const platform::Screen before = screen_;
  const std::string line(25, 'x');
  harness_.script().Key('a');
  ShowMessageScreen(shell_, {.line1 = line, .line2 = line, .line3 = "third"},
                    0);

  // The screen saved when the key was read is the panel as it was shown. screen_ itself has been
  // restored by the time this line runs.
  const platform::Screen& shown = harness_.script().screens_at_reads().back();
  // The two equal 25-character lines start one column apart. The first is placed at 41 minus half
  // its length rounded down. The second and the third are placed as CenterColumn places them.
  EXPECT_EQ(shown.TextAt(11, 29, 25), line);  // 41 - 25 / 2
  EXPECT_EQ(shown.TextAt(13, 28, 25), line);  // 41 - 26 / 2
  EXPECT_EQ(shown.TextAt(15, 38, 5), "third");
  EXPECT_EQ(shown.TextAt(17, 34, 13), "Press ANY Key");
  EXPECT_EQ(Fg(shown, 17, 34), 14);
  EXPECT_EQ(Bg(shown, 17, 34), 0);
  EXPECT_EQ(shown.At(9, 11).ch, 218);
  EXPECT_EQ(Fg(shown, 9, 11), 12);
  EXPECT_EQ(Bg(shown, 12, 40), 1);
  EXPECT_FALSE(shown.cursor_visible());

  // Restoring brings back every cell and the cursor, including the text that the panel covered.
  EXPECT_EQ(screen_, before);
}

TEST_F(ScreenPrimitivesTest, MessageScreenTimeOuts) {
  struct Case {
    double seconds;
    int64_t waited_ms;
  };
  // Zero or negative seconds fall back to a 30-second wait. The time-out step lets the whole wait
  // pass on the harness clock.
  for (const Case& c : {Case{0, 30000}, Case{-5, 30000}, Case{10, 10000}}) {
    const int64_t start = harness_.clock().NowMs();
    harness_.script().TimeOut();
    ShowMessageScreen(shell_, {}, c.seconds);
    EXPECT_EQ(harness_.clock().NowMs() - start, c.waited_ms) << c.seconds;
  }
}

TEST_F(ScreenPrimitivesTest, PopupBoxShowsItsLinesForThePauseAndRestores) {
  const platform::Screen before = screen_;
  const int64_t start = harness_.clock().NowMs();
  // "12" starts 4 characters into a line that begins at column 34, so the part recolours columns
  // 38 and 39 with 12, and the rest of the line keeps 11.
  ShowPopupBox(shell_, PopupBand{10, 14, 20, 40}, PopupFrame{10, 20, 14, 59},
               {{11, 33, "INVALID ENTRY!", 14, {}},
                {12, 34, "Try 12 again", 11, PopupLine::Part{38, 2, 12}}},
               2500);
  const platform::Screen& shown = harness_.script().screen();
  EXPECT_EQ(shown.TextAt(11, 33, 14), "INVALID ENTRY!");
  EXPECT_EQ(Fg(shown, 11, 33), 14);
  EXPECT_EQ(Fg(shown, 12, 38), 12);
  EXPECT_EQ(Fg(shown, 12, 37), 11);
  EXPECT_EQ(Fg(shown, 10, 20), 12);
  // No key is read, so the call takes exactly its 2500 ms pause on the clock.
  EXPECT_EQ(harness_.clock().NowMs() - start, 2500);
  EXPECT_EQ(screen_, before);
}

}  // namespace
}  // namespace shell
