/*
 * Draws the dialog parts into a Screen: boxes with double borders, titles and shadows, inner
 * panels, button rows and scroll bars. All cell writes go through Put or Shade, which drop cells
 * off the screen, so shapes may run past an edge. PlaceBox sizes and positions a box before
 * DrawBox paints it. LayOutButtons must run before DrawButtons or ButtonAt, since it stores each
 * button's row and column. Session copies the screen when a dialog opens and writes the copy back
 * when it closes.
 */
#include "platform/dialog_frame.h"

#include <algorithm>
#include <exception>

namespace platform::dialog {
namespace {

// Code-page-437 line drawing and scroll bar characters.
constexpr uint8_t kDoubleTopLeft = 201;
constexpr uint8_t kDoubleTopRight = 187;
constexpr uint8_t kDoubleBottomLeft = 200;
constexpr uint8_t kDoubleBottomRight = 188;
constexpr uint8_t kDoubleHorizontal = 205;
constexpr uint8_t kDoubleVertical = 186;
constexpr uint8_t kSingleTopLeft = 218;
constexpr uint8_t kSingleTopRight = 191;
constexpr uint8_t kSingleBottomLeft = 192;
constexpr uint8_t kSingleBottomRight = 217;
constexpr uint8_t kSingleHorizontal = 196;
constexpr uint8_t kSingleVertical = 179;
constexpr uint8_t kArrowUp = 30;
constexpr uint8_t kArrowDown = 31;
constexpr uint8_t kThumb = 219;
constexpr uint8_t kTrack = 176;

// The first cell of a box on one axis: centred, or from `start`, and moved
// in to lie wholly on the screen.
int PlaceOnAxis(bool centred, int start, int size, int screen_size) {
  // Example: a box of width 30 on 80 columns starts at (80 - 30) / 2 + 1 = 26 and covers columns
  // 26 to 55. PlaceBox first cuts size down to screen_size, so the upper clamp bound is at least
  // 1, as std::clamp requires.
  if (centred) start = (screen_size - size) / 2 + 1;
  return std::clamp(start, 1, screen_size - size + 1);
}

void Put(Screen& screen, int row, int col, uint8_t ch, uint8_t attr) {
  // Cells outside the screen are skipped, not wrapped.
  if (Screen::InBounds(row, col)) screen.At(row, col) = Cell{ch, attr};
}

void Shade(Screen& screen, int row, int col) {
  // Only the colour changes, so the character under the shadow stays readable.
  if (Screen::InBounds(row, col)) screen.At(row, col).attr = kShadowAttr;
}

struct LineSet {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

void DrawBorder(Screen& screen, const Rect& r, const LineSet& lines) {
  // Edges skip the corner cells; the corners are drawn after the loops.
  for (int col = r.left + 1; col < r.right(); ++col) {
    Put(screen, r.top, col, lines.horizontal, kBodyAttr);
    Put(screen, r.bottom(), col, lines.horizontal, kBodyAttr);
  }
  for (int row = r.top + 1; row < r.bottom(); ++row) {
    Put(screen, row, r.left, lines.vertical, kBodyAttr);
    Put(screen, row, r.right(), lines.vertical, kBodyAttr);
  }
  Put(screen, r.top, r.left, lines.top_left, kBodyAttr);
  Put(screen, r.top, r.right(), lines.top_right, kBodyAttr);
  Put(screen, r.bottom(), r.left, lines.bottom_left, kBodyAttr);
  Put(screen, r.bottom(), r.right(), lines.bottom_right, kBodyAttr);
}

}  // namespace

Rect PlaceBox(DialogPlace place, int height, int width) {
  Rect r;
  r.height = std::clamp(height, 1, Screen::kRows);
  r.width = std::clamp(width, 1, Screen::kCols);
  r.top = PlaceOnAxis(place.centred, place.row, r.height, Screen::kRows);
  r.left = PlaceOnAxis(place.centred, place.col, r.width, Screen::kCols);
  return r;
}

void DrawBox(Screen& screen, const Rect& box, std::string_view title) {
  for (int row = box.top; row <= box.bottom(); ++row) {
    // Empty text padded to the width blanks each interior row in the body colour.
    PutText(screen, row, box.left, "", box.width, kBodyAttr);
  }
  DrawBorder(screen, box,
             {kDoubleTopLeft, kDoubleTopRight, kDoubleBottomLeft,
              kDoubleBottomRight, kDoubleHorizontal, kDoubleVertical});
  // The label is the title cut to room - 2 characters with a blank on each side. Example: width 20
  // gives room 16, a title of at most 14 characters and a label of 16 placed at left + 2.
  const int room = box.width - 4;
  if (!title.empty() && room > 2) {
    std::string label(1, ' ');
    label.append(title.substr(0, static_cast<size_t>(room - 2)));
    label.push_back(' ');
    const int len = static_cast<int>(label.size());
    PutText(screen, box.top, box.left + (box.width - len) / 2, label, len,
            kTitleAttr);
  }
  // The shadow is two columns wide on the right, starting one row below the top and reaching one
  // row past the bottom; the row below starts two columns in.
  for (int row = box.top + 1; row <= box.bottom() + 1; ++row) {
    Shade(screen, row, box.right() + 1);
    Shade(screen, row, box.right() + 2);
  }
  for (int col = box.left + 2; col <= box.right(); ++col) {
    Shade(screen, box.bottom() + 1, col);
  }
}

void DrawPanel(Screen& screen, const Rect& panel) {
  DrawBorder(screen, panel,
             {kSingleTopLeft, kSingleTopRight, kSingleBottomLeft,
              kSingleBottomRight, kSingleHorizontal, kSingleVertical});
}

void PutText(Screen& screen, int row, int col, std::string_view text, int width,
             uint8_t attr) {
  // Unsigned positions: the text is indexed only below its size, in a form
  // the optimiser can see never goes below zero.
  for (size_t i = 0; i < static_cast<size_t>(std::max(width, 0)); ++i) {
    const uint8_t ch = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
    Put(screen, row, col + static_cast<int>(i), ch, attr);
  }
}

int ButtonsWidth(const std::vector<Button>& buttons) {
  int width = 0;
  for (const Button& b : buttons) width += b.width();
  if (!buttons.empty()) {
    // Example: buttons "OK" (6 cells) and "Cancel" (10 cells) take 6 + 10 + 3 = 19.
    width += kButtonGap * (static_cast<int>(buttons.size()) - 1);
  }
  return width;
}

void LayOutButtons(std::vector<Button>& buttons, int row, int left, int width) {
  // A row wider than `width` starts at `left` and runs past the right side.
  int col = left + std::max(0, (width - ButtonsWidth(buttons)) / 2);
  for (Button& b : buttons) {
    b.row = row;
    b.col = col;
    col += b.width() + kButtonGap;
  }
}

void DrawButtons(Screen& screen, const std::vector<Button>& buttons,
                 int focus) {
  // A focus of -1 matches no index, so no button is highlighted.
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    const Button& b = buttons[i];
    PutText(screen, b.row, b.col, "[ " + b.label + " ]", b.width(),
            i == focus ? kHighlightAttr : kButtonAttr);
  }
}

int ButtonAt(const std::vector<Button>& buttons, int row, int col) {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (buttons[i].Contains(row, col)) return i;
  }
  return -1;
}

int ScrollBar::ThumbRow(int first, int visible, int total) const {
  // The track is the rows between the two arrows. A return of -1 means there is no track, which
  // Draw checks with thumb > 0.
  const int track = height - 2;
  if (track < 1) return -1;
  const int last_first = LastFirst(visible, total);
  // When everything fits there is nothing to scroll, and this also avoids dividing by zero.
  // Otherwise, example: height 12, total 100, visible 10, first 45 gives 1 + 9 * 45 / 90, so the
  // row is top + 5. The product is widened to 64 bits.
  if (last_first == 0) return top + 1;
  const int at = std::clamp(first, 0, last_first);
  return top + 1 +
         static_cast<int>(static_cast<int64_t>(track - 1) * at / last_first);
}

void ScrollBar::Draw(Screen& screen, int first, int visible, int total) const {
  for (int row = top; row < top + height; ++row) {
    Put(screen, row, col, kTrack, kScrollBarAttr);
  }
  // A bar under two rows tall is only track, with no arrows or thumb.
  if (height < 2) return;
  Put(screen, top, col, kArrowUp, kScrollBarAttr);
  Put(screen, top + height - 1, col, kArrowDown, kScrollBarAttr);
  const int thumb = ThumbRow(first, visible, total);
  if (thumb > 0) Put(screen, thumb, col, kThumb, kScrollBarAttr);
}

ScrollBar::Hit ScrollBar::HitAt(int row, int click_col, int first, int visible,
                                int total) const {
  // A click on the thumb itself gives kNone; clicks above or below it page.
  if (click_col != col || row < top || row >= top + height || height < 2) {
    return Hit::kNone;
  }
  if (row == top) return Hit::kLineUp;
  if (row == top + height - 1) return Hit::kLineDown;
  const int thumb = ThumbRow(first, visible, total);
  if (row < thumb) return Hit::kPageUp;
  if (row > thumb) return Hit::kPageDown;
  return Hit::kNone;
}

int ScrollBar::LinesFor(Hit hit, int visible) {
  switch (hit) {
    case Hit::kLineUp:
      return -1;
    case Hit::kLineDown:
      return 1;
    case Hit::kPageUp:
      return -visible;
    case Hit::kPageDown:
      return visible;
    case Hit::kNone:
      break;
  }
  return 0;
}

// saved_ is a copy of the screen as the dialog found it. The count of exceptions in flight is kept
// for the destructor to compare.
Session::Session(Console& console)
    : console_(console),
      saved_(console.screen()),
      exceptions_at_open_(std::uncaught_exceptions()) {
  console_.DiscardPendingInput();
  console_.screen().SetCursorVisible(false);
}

Session::~Session() {
  // The screen is always restored, but it is shown only if no exception started while the dialog
  // was open.
  console_.screen() = saved_;
  // When an exception ends the dialog (the program is being stopped), the
  // terminal is left to whoever handles it.
  if (std::uncaught_exceptions() == exceptions_at_open_) console_.Present();
}

InputEvent Session::NextEvent() {
  // Retries until the console yields an event.
  for (;;) {
    if (std::optional<InputEvent> event = console_.NextEvent()) return *event;
  }
}

}  // namespace platform::dialog
