// The shell's lowest drawing layer: framed boxes, text printed at a place or
// centred, blanked row spans, recoloured cells, the framed message screen and
// the pop-up box every game uses for its short messages. Positions are
// (row, column) from 1; colours are console colour numbers 0-15. Nothing here
// checks coordinates against the program's intent, but nothing is ever
// written outside the screen.
#ifndef SHELL_SCREEN_PRIMITIVES_H_
#define SHELL_SCREEN_PRIMITIVES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace shell {

// The one-character name under which message screens and pop-ups save the
// screen they cover.
inline constexpr char kPopupScreenName = 1;

// Border styles of DrawBox.
inline constexpr int kBoxSingle = 1;
inline constexpr int kBoxDouble = 2;
inline constexpr int kBoxDoubleSides = 3;
inline constexpr int kBoxDoubleTopBottom = 4;

// Draws a filled framed box over rows top..bottom and columns left..right.
// A style outside 1-4 puts character code 0 (shown blank) in the border.
void DrawBox(Shell& shell, int top, int left, int bottom, int right,
             int box_style, int fg, int bg);

// The column argument of PrintTextAt that centres the text on its row.
inline constexpr int kCentred = 0;

// The three kinds of row of a framed box as text: its top, a middle row
// (blank between the sides) and its bottom, `inside` cells between the
// corners, in one of the border styles of DrawBox.
struct BoxRows {
  std::string top;
  std::string middle;
  std::string bottom;
};
BoxRows BoxRowsFor(int box_style, int inside);

// Prints text at (row, col) in (fg, bg), or centred on the row (CenterColumn)
// when col is kCentred; the cursor stays behind the text. Every print routine
// of the shell takes its place first, then the text, then the colours.
void PrintTextAt(Shell& shell, int row, int col, std::string_view text, int fg,
                 int bg);

// Returns the column that centres a text: 41 - (length + 1) / 2.
int CenterColumn(std::string_view text);

// Blanks a row from `col` to column 80 in foreground 15 on `bg`.
void ClearRowToEnd(Shell& shell, int row, int col, int bg);

// Blanks `width` cells from (row, col) in foreground 15 on `bg`, then moves
// the cursor to column 1 of the next row (scrolling after row 25).
void ClearRowSpan(Shell& shell, int row, int col, int width, int bg);

// Gives `count` cells from (row, col) new colours, keeping their characters;
// the current colours become (fg, bg).
void RecolourCells(Shell& shell, int row, int col, int count, int fg, int bg);

// The three lines of a message screen, on rows 11, 13 and 15.
struct MessageLines {
  std::string line1;
  std::string line2;
  std::string line3;
};

// Draws the framed panel of a message screen with the three lines, and hides
// the cursor; the screen is neither saved nor shown.
void DrawMessagePanel(Shell& shell, const MessageLines& lines);

// Shows the three message lines in a framed panel with "Press ANY Key" and
// waits for a key, a click or the time-out (0 or less: 30 seconds); then
// restores the screen.
void ShowMessageScreen(Shell& shell, const MessageLines& lines,
                       double timeout_seconds);

// One line of a pop-up box, optionally with a part recoloured after printing.
struct PopupLine {
  int row;
  int col;
  std::string text;
  int fg;
  struct Part {
    int col;
    int length;
    int fg;
  };
  std::optional<Part> part;
};

// Returns a pop-up line whose `part`, standing in the text from column
// part_col, is recoloured part_fg.
PopupLine PopupLineWithPart(int row, int col, std::string text, int fg,
                            int part_col, std::string_view part, int part_fg);

// Rows blanked in black before the box is drawn.
struct PopupBand {
  int first_row;
  int last_row;
  int col;
  int width;
};

struct PopupFrame {
  int top;
  int left;
  int bottom;
  int right;
  int border_fg = 12;
};

// Shows a pop-up box for `pause_ms` (no key ends it early), then restores the
// screen it covered.
void ShowPopupBox(Shell& shell, const std::optional<PopupBand>& band,
                  const PopupFrame& frame, const std::vector<PopupLine>& lines,
                  int pause_ms);

// Writes text at (row, col) in the current colours as the console does,
// wrapping at column 80; a position outside the screen writes nothing.
void WriteAt(Shell& shell, int row, int col, std::string_view text);

}  // namespace shell

#endif  // SHELL_SCREEN_PRIMITIVES_H_
