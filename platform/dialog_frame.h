// The parts every dialog is drawn with: a framed box with its title in the
// top border and a drop shadow, a row of buttons, a scroll bar, and the
// modal session that saves the screen under a dialog and restores it.
#ifndef PLATFORM_DIALOG_FRAME_H_
#define PLATFORM_DIALOG_FRAME_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/dialogs.h"
#include "platform/event.h"
#include "platform/screen.h"

namespace platform::dialog {

// Colours: white on blue boxes, highlighted choices in white on green.
inline constexpr uint8_t kBodyAttr = MakeAttr(15, 1);
inline constexpr uint8_t kTitleAttr = MakeAttr(14, 1);
inline constexpr uint8_t kHintAttr = MakeAttr(7, 1);
inline constexpr uint8_t kButtonAttr = MakeAttr(0, 7);
inline constexpr uint8_t kHighlightAttr = MakeAttr(15, 2);
inline constexpr uint8_t kFieldAttr = MakeAttr(15, 0);
inline constexpr uint8_t kScrollBarAttr = MakeAttr(11, 1);
inline constexpr uint8_t kShadowAttr = MakeAttr(8, 0);

struct Rect {
  int top = 1;
  int left = 1;
  int height = 1;
  int width = 1;

  constexpr int bottom() const { return top + height - 1; }
  constexpr int right() const { return left + width - 1; }
  bool Contains(int row, int col) const {
    return row >= top && row <= bottom() && col >= left && col <= right();
  }
};

// Places a box of the given size where `place` says. The size is cut down
// to the screen and the box moved in so that it lies wholly on the screen.
Rect PlaceBox(DialogPlace place, int height, int width);

// Fills the box, draws its double-line border with the title centred in the
// top border, and darkens the cells right of and below it as a shadow.
void DrawBox(Screen& screen, const Rect& box, std::string_view title);

// Draws a single-line frame (an inner panel) in the box colours.
void DrawPanel(Screen& screen, const Rect& panel);

// Writes `text` at a cell, cut or blank-padded to exactly `width` cells and
// never past the screen's edge.
void PutText(Screen& screen, int row, int col, std::string_view text, int width,
             uint8_t attr);

// A push button, shown as "[ label ]"; the first letter of the label is its
// hot key.
struct Button {
  std::string label;
  int row = 0;
  int col = 0;

  int width() const { return static_cast<int>(label.size()) + 4; }
  bool Contains(int r, int c) const {
    return r == row && c >= col && c < col + width();
  }
};

inline constexpr int kButtonGap = 3;

// The width a row of buttons takes.
int ButtonsWidth(const std::vector<Button>& buttons);
// Centres the buttons on `row` within the columns left .. left + width - 1.
void LayOutButtons(std::vector<Button>& buttons, int row, int left, int width);
// Draws the buttons; the one at index `focus` (if any) is highlighted.
void DrawButtons(Screen& screen, const std::vector<Button>& buttons,
                 int focus = -1);
// Returns the index of the button at a cell, or -1.
int ButtonAt(const std::vector<Button>& buttons, int row, int col);

// A vertical scroll bar: an arrow at each end, a shaded track between them
// and a block that shows where the visible window lies.
struct ScrollBar {
  int top = 1;
  int col = 1;
  int height = 1;

  // What a click on the bar asks for.
  enum class Hit { kNone, kLineUp, kLineDown, kPageUp, kPageDown };

  void Draw(Screen& screen, int first, int visible, int total) const;
  Hit HitAt(int row, int click_col, int first, int visible, int total) const;
  // How many lines a click asks to scroll by (negative: up), with `visible`
  // lines to a page.
  static int LinesFor(Hit hit, int visible);

 private:
  int ThumbRow(int first, int visible, int total) const;
};

// The largest valid first line of a window of `visible` lines on `total`.
inline int LastFirst(int visible, int total) {
  return total > visible ? total - visible : 0;
}

// One modal dialog's hold on the console: on opening it saves the screen,
// drops typed-ahead input and hides the cursor; on closing (also when an
// exception passes) it puts the saved screen back exactly and shows it.
class Session {
 public:
  explicit Session(Console& console);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Screen& screen() { return console_.screen(); }
  Console& console() { return console_; }
  // Shows the screen and waits for the next key or click.
  InputEvent NextEvent();

 private:
  Console& console_;
  Screen saved_;
  int exceptions_at_open_;
};

}  // namespace platform::dialog

#endif  // PLATFORM_DIALOG_FRAME_H_
