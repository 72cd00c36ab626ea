/*
 * Text goes to the screen through WriteAt, which places the cursor and writes in the current
 * colours, while boxes and recolouring set cells directly. Each routine calls SetColours before it
 * writes, so the colours it used stay current afterwards. DrawBox gets its three row kinds from
 * BoxRowsFor, which takes a style's characters from a table and joins corner, fill and side.
 * ShowMessageScreen and ShowPopupBox save the screen under kPopupScreenName, clear an area, draw a
 * frame and lines, wait, and then load the saved screen back.
 */
#include "shell/screen_primitives.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/screen.h"

namespace shell {
namespace {

using platform::Screen;

struct BorderChars {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

BorderChars BorderFor(int box_style) {
  // The table is indexed by style minus one, and each row gives the six characters in BorderChars
  // field order.
  static constexpr std::array<BorderChars, 4> kStyles = {{
      {218, 191, 192, 217, 196, 179},
      {201, 187, 200, 188, 205, 186},
      {214, 183, 211, 189, 196, 186},
      {213, 184, 212, 190, 205, 179},
  }};
  if (box_style < 1 || box_style > 4) return BorderChars{0, 0, 0, 0, 0, 0};
  return kStyles[box_style - 1];
}

// One row of a box: an end character, `inner` fill characters, an end.
std::string BoxRow(uint8_t first, uint8_t fill, uint8_t last, int inner) {
  std::string row(1, static_cast<char>(first));
  // A negative inner width adds no fill, so a row always keeps its two end characters, for example
  // when DrawBox gets right < left.
  row.append(std::max(inner, 0), static_cast<char>(fill));
  row.push_back(static_cast<char>(last));
  return row;
}

// The message panel's frame leaves this many columns between its sides.
constexpr size_t kMessageWidth = 58;

// Returns a message line that fits between the panel's sides: a longer one
// (a path, mostly) keeps its start and its end, where a path has its file's
// name and the reason, with "..." between.
std::string FittedMessageLine(const std::string& line) {
  if (line.size() <= kMessageWidth) return line;
  // For the 58-column width the head is (58-3)/3 = 18 and the tail is 58-3-18 = 37, so a
  // 100-character line becomes its first 18 characters, "...", and its last 37, exactly 58.
  constexpr size_t kHead = (kMessageWidth - 3) / 3;
  constexpr size_t kTail = kMessageWidth - 3 - kHead;
  return line.substr(0, kHead) + "..." + line.substr(line.size() - kTail);
}

}  // namespace

BoxRows BoxRowsFor(int box_style, int inside) {
  const BorderChars b = BorderFor(box_style);
  return {BoxRow(b.top_left, b.horizontal, b.top_right, inside),
          BoxRow(b.vertical, ' ', b.vertical, inside),
          BoxRow(b.bottom_left, b.horizontal, b.bottom_right, inside)};
}

void WriteAt(Shell& shell, int row, int col, std::string_view text) {
  if (!Screen::InBounds(row, col)) return;
  Screen& screen = shell.screen();
  screen.MoveCursor(row, col);
  screen.Write(text);
}

void DrawBox(Shell& shell, int top, int left, int bottom, int right,
             int box_style, int fg, int bg) {
  // The inside count leaves out both border columns: left 11 and right 70 give 58 cells, which is
  // the message panel's width.
  const BoxRows rows = BoxRowsFor(box_style, right - left - 1);
  Screen& screen = shell.screen();
  screen.SetColours(fg, bg);
  // A box is a shape, not text: what lies off the screen is cut, never
  // wrapped onto the next row.
  auto draw_row = [&](int row, const std::string& cells) {
    // Each cell takes the attribute that SetColours just set, and an off-screen cell is skipped on
    // its own, so a partly visible box still draws its visible part.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (Screen::InBounds(row, left + i)) {
        screen.At(row, left + i) =
            platform::Cell{static_cast<uint8_t>(cells[i]), screen.attr()};
      }
    }
    if (Screen::InBounds(row, 1)) {
      screen.MoveCursor(row, left + static_cast<int>(cells.size()));
    }
  };
  draw_row(top, rows.top);
  // Only rows strictly between top and bottom get the middle row, so a box with bottom = top + 1
  // has none.
  for (int row = top + 1; row <= bottom - 1; ++row) draw_row(row, rows.middle);
  draw_row(bottom, rows.bottom);
}

int CenterColumn(std::string_view text) {
  // For a 23-character text this gives 41 - 12 = 29, so the text spans columns 29 to 51. Text
  // wider than the screen gives a column below 1, which PrintTextAt raises to 1.
  return 41 - (static_cast<int>(text.size()) + 1) / 2;
}

void PrintTextAt(Shell& shell, int row, int col, std::string_view text, int fg,
                 int bg) {
  shell.screen().SetColours(fg, bg);
  WriteAt(shell, row, col == kCentred ? std::max(CenterColumn(text), 1) : col,
          text);
}

void ClearRowToEnd(Shell& shell, int row, int col, int bg) {
  shell.screen().SetColours(15, bg);
  // 81 - col blanks reach column 80: col 75 gives 6 blanks, and a col above 80 gives none.
  WriteAt(shell, row, col, std::string(std::max(81 - col, 0), ' '));
}

void ClearRowSpan(Shell& shell, int row, int col, int width, int bg) {
  Screen& screen = shell.screen();
  screen.SetColours(15, bg);
  WriteAt(shell, row, col, std::string(std::max(width, 0), ' '));
  // On the last row the screen scrolls up one line and the cursor stays on row kRows, instead of
  // moving below the screen.
  if (row >= Screen::kRows) {
    screen.ScrollUp();
    screen.MoveCursor(Screen::kRows, 1);
  } else {
    screen.MoveCursor(row + 1, 1);
  }
}

void RecolourCells(Shell& shell, int row, int col, int count, int fg, int bg) {
  Screen& screen = shell.screen();
  screen.SetColours(fg, bg);
  // Only the attribute changes, so each cell keeps its character.
  for (int c = col; c < col + count; ++c) {
    if (Screen::InBounds(row, c)) screen.At(row, c).attr = screen.attr();
  }
}

void DrawMessagePanel(Shell& shell, const MessageLines& lines) {
  shell.screen().SetCursorVisible(false);
  // These rows and columns 11 to 70 (60 cells) are exactly the area the frame below covers.
  for (int row = 9; row <= 17; ++row) ClearRowSpan(shell, row, 11, 60, 0);
  DrawBox(shell, 9, 11, 17, 70, kBoxSingle, 12, 1);

  // The first line centres by length / 2, the others by (length + 1) / 2, so
  // an odd-length first line stands one column further right.
  const std::string line1 = FittedMessageLine(lines.line1);
  const int line1_col = 41 - static_cast<int>(line1.size()) / 2;
  shell.screen().SetColours(15, 1);
  WriteAt(shell, 11, std::max(line1_col, 1), line1);
  PrintTextAt(shell, 13, kCentred, FittedMessageLine(lines.line2), 15, 1);
  PrintTextAt(shell, 15, kCentred, FittedMessageLine(lines.line3), 15, 1);
}

void ShowMessageScreen(Shell& shell, const MessageLines& lines,
                       double timeout_seconds) {
  // A time of 0 or less means 30000 ms, and longer times are capped at 86400000 ms before the int
  // conversion; for example, 2.5 s gives 2500 ms.
  const int timeout_ms =
      timeout_seconds <= 0
          ? 30000
          : static_cast<int>(std::min(timeout_seconds * 1000.0, 86400000.0));
  platform::Console& console = shell.console;
  console.ScreenSave(kPopupScreenName);
  DrawMessagePanel(shell, lines);
  // The prompt is printed over the frame's bottom border on row 17.
  PrintTextAt(shell, 17, 34, "Press ANY Key", 14, 0);

  // Input that came before the panel was shown is dropped, so only a new event or the time-out
  // ends the wait.
  console.DiscardPendingInput();
  console.NextEvent(timeout_ms);

  shell.screen().SetCursorVisible(true);
  console.ScreenLoad(kPopupScreenName);
}

PopupLine PopupLineWithPart(int row, int col, std::string text, int fg,
                            int part_col, std::string_view part, int part_fg) {
  // Only the length of `part` is kept; part_col must match where that part lies within `text`.
  return {row, col, std::move(text), fg,
          PopupLine::Part{part_col, static_cast<int>(part.size()), part_fg}};
}

void ShowPopupBox(Shell& shell, const std::optional<PopupBand>& band,
                  const PopupFrame& frame, const std::vector<PopupLine>& lines,
                  int pause_ms) {
  platform::Console& console = shell.console;
  console.ScreenSave(kPopupScreenName);
  shell.screen().SetCursorVisible(false);
  if (band) {
    for (int row = band->first_row; row <= band->last_row; ++row) {
      ClearRowSpan(shell, row, band->col, band->width, 0);
    }
  }
  DrawBox(shell, frame.top, frame.left, frame.bottom, frame.right, kBoxSingle,
          frame.border_fg, 0);
  for (const PopupLine& line : lines) {
    PrintTextAt(shell, line.row, line.col, line.text, line.fg, 0);
    // The part is recoloured after the whole line is printed, so its characters stay and only its
    // colours change.
    if (line.part) {
      RecolourCells(shell, line.row, line.part->col, line.part->length,
                    line.part->fg, 0);
    }
  }
  console.Pause(pause_ms);
  shell.screen().SetCursorVisible(true);
  console.ScreenLoad(kPopupScreenName);
}

}  // namespace shell
