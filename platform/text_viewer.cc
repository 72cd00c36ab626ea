// The read-only viewer of a whole text file.
#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/dialog_frame.h"
#include "platform/dialog_text.h"
#include "platform/dialogs.h"

namespace platform::dialog {
namespace {

// The viewer fills the screen but for a one-cell margin.
constexpr Rect kBox{2, 2, 23, 78};
constexpr int kTextTop = kBox.top + 1;
constexpr int kTextRows = kBox.height - 4;  // borders, separator, hint row
constexpr int kTextCol = kBox.left + 2;
constexpr int kTextWidth = kBox.width - 5;  // borders, margins, scroll bar
constexpr int kSeparatorRow = kTextTop + kTextRows;
constexpr int kHintRow = kSeparatorRow + 1;
constexpr std::string_view kHint =
    "Esc/Enter: close   Up/Down/PgUp/PgDn/Home/End: scroll";

constexpr uint8_t kTeeRight = 199;  // double vertical, single right
constexpr uint8_t kTeeLeft = 182;   // double vertical, single left
constexpr uint8_t kSingleHorizontal = 196;

// Spans the box's full width, with tees at both ends joining the single line to the double side
// borders.
void DrawSeparator(Screen& screen) {
  std::string line(kBox.width, static_cast<char>(kSingleHorizontal));
  line.front() = static_cast<char>(kTeeRight);
  line.back() = static_cast<char>(kTeeLeft);
  PutText(screen, kSeparatorRow, kBox.left, line, kBox.width, kBodyAttr);
}

void RunTextViewer(Console& console, std::string_view title,
                   std::string_view windows_text) {
  // The text is converted and wrapped once; scrolling afterwards only chooses which wrapped lines
  // are drawn.
  const WrappedText lines =
      WrapText(Windows1252TextToCp437(windows_text), kTextWidth);
  const int total = static_cast<int>(lines.size());
  const ScrollBar bar{kTextTop, kBox.right() - 1, kTextRows};
  std::vector<Button> close = {Button{"Close"}};
  close[0].row = kHintRow;
  // Places Close on the hint row, right-aligned just inside the right border.
  close[0].col = kBox.right() - 1 - close[0].width();

  Session session(console);
  Screen& screen = session.screen();
  DrawBox(screen, kBox, title);
  DrawSeparator(screen);
  PutText(screen, kHintRow, kTextCol, kHint, static_cast<int>(kHint.size()),
          kHintAttr);
  DrawButtons(screen, close);

  int first = 0;
  // Every scroll passes through this clamp, so first never goes below 0 or above the bound
  // LastFirst gives for this many rows and lines.
  auto scroll_to = [&](int line) {
    first = std::clamp(line, 0, LastFirst(kTextRows, total));
  };
  for (;;) {
    // Every text row is redrawn on each pass, and rows past the last line are given empty text.
    for (int i = 0; i < kTextRows; ++i) {
      const int index = first + i;
      PutText(screen, kTextTop + i, kTextCol,
              index < total ? lines.line(index) : std::string_view(),
              kTextWidth, kBodyAttr);
    }
    bar.Draw(screen, first, kTextRows, total);

    const InputEvent event = session.NextEvent();
    // A click on Close ends the viewer; any other click goes to the scroll bar, and its hit
    // becomes a step in lines.
    if (event.is_click()) {
      if (ButtonAt(close, event.row, event.col) >= 0) return;
      const ScrollBar::Hit hit =
          bar.HitAt(event.row, event.col, first, kTextRows, total);
      scroll_to(first + ScrollBar::LinesFor(hit, kTextRows));
    } else if (event.is_extended()) {
      switch (event.ext) {
        case ExtendedKey::kUp:
          scroll_to(first - 1);
          break;
        case ExtendedKey::kDown:
          scroll_to(first + 1);
          break;
        case ExtendedKey::kPageUp:
          scroll_to(first - kTextRows);
          break;
        case ExtendedKey::kPageDown:
          scroll_to(first + kTextRows);
          break;
        case ExtendedKey::kHome:
          scroll_to(0);
          break;
        case ExtendedKey::kEnd:
          // Passing total overshoots; the clamp brings it down to the last allowed first line.
          scroll_to(total);
          break;
        default:
          break;
      }
    } else if (event.ch == kKeyEnter || event.ch == kKeyEscape) {
      return;
    }
  }
}

}  // namespace
}  // namespace platform::dialog

namespace platform {

// Public entry point that forwards to the viewer in the unnamed namespace.
void ConsoleTextViewer(Console& console, std::string_view title,
                       std::string_view windows_text) {
  dialog::RunTextViewer(console, title, windows_text);
}

}  // namespace platform
