/*
 * Keeps the cells in one row-major array. Write, Clear and ScrollUp share the cursor and the
 * current attribute, which also colours every blank they make.
 */
#include "platform/screen.h"

#include <algorithm>

namespace platform {

Screen::Screen() { cells_.fill(Cell{' ', attr_}); }

void Screen::MoveCursor(int row, int col) {
  cursor_row_ = std::clamp(row, 1, kRows);
  cursor_col_ = std::clamp(col, 1, kCols);
}

void Screen::Write(std::string_view text) {
  for (char c : text) {
    // The wrap waits for the next character. Writing column 80 leaves the cursor at 81, so the
    // screen scrolls only when more text follows.
    if (cursor_col_ > kCols) {
      cursor_col_ = 1;
      if (cursor_row_ == kRows) {
        ScrollUp();
      } else {
        ++cursor_row_;
      }
    }
    At(cursor_row_, cursor_col_) = Cell{static_cast<uint8_t>(c), attr_};
    ++cursor_col_;
  }
}

void Screen::Clear() {
  cells_.fill(Cell{' ', attr_});
  cursor_row_ = 1;
  cursor_col_ = 1;
}

void Screen::ScrollUp() {
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', attr_});
}

std::string Screen::RowText(int row) const { return TextAt(row, 1, kCols); }

std::string Screen::TextAt(int row, int col, int length) const {
  std::string text;
  // Stops at column 80, so col 75 with length 10 yields 6 characters.
  for (int c = col; c < col + length && c <= kCols; ++c) {
    text.push_back(static_cast<char>(At(row, c).ch));
  }
  return text;
}

std::string Screen::ToText() const {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    text += RowText(row);
    if (row < kRows) text.push_back('\n');
  }
  return text;
}

}  // namespace platform
