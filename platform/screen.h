// The 80x25 character screen every program draws into. A cell holds a
// code-page-437 character code and a console attribute (foreground + 16 x
// background, console colour numbers 0-15). Rows and columns count from 1.
#ifndef PLATFORM_SCREEN_H_
#define PLATFORM_SCREEN_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

// Returns the attribute byte for a foreground and background colour.
constexpr uint8_t MakeAttr(int fg, int bg) {
  return static_cast<uint8_t>((fg & 15) + 16 * (bg & 15));
}

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  static bool InBounds(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
  }
  // Cell access; positions outside the screen are a programming error.
  Cell& At(int row, int col) { return cells_[Index(row, col)]; }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }

  void SetColours(int fg, int bg) { attr_ = MakeAttr(fg, bg); }
  void SetAttr(uint8_t attr) { attr_ = attr; }
  uint8_t attr() const { return attr_; }

  // Moves the cursor; positions outside the screen are clamped into it.
  void MoveCursor(int row, int col);
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_ > kCols ? kCols : cursor_col_; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  bool cursor_visible() const { return cursor_visible_; }

  // Writes text at the cursor in the current colours, as a console does:
  // past column 80 it wraps to the next row, past row 25 the screen scrolls.
  void Write(std::string_view text);
  // Fills the whole screen with blanks in the current colours; cursor to 1,1.
  void Clear();
  // Moves every row up by one and blanks the last row in the current colours.
  void ScrollUp();

  // Returns the 80 character codes of a row as bytes.
  std::string RowText(int row) const;
  // Returns `length` characters of a row from `col` onwards.
  std::string TextAt(int row, int col, int length) const;
  // Returns all rows joined by '\n' (test and debugging aid).
  std::string ToText() const;

  bool operator==(const Screen&) const = default;

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }

  std::array<Cell, kRows * kCols> cells_;
  uint8_t attr_ = 7;
  int cursor_row_ = 1;
  int cursor_col_ = 1;  // kCols + 1 means "wrap before the next character"
  bool cursor_visible_ = true;
};

}  // namespace platform

#endif  // PLATFORM_SCREEN_H_
