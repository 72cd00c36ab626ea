// A play screen declared once: each item names its place, text (or number)
// and colours and, where it can be clicked, what a click gives. The same table
// draws the items and builds the prompt's hot-spot set, so what a player sees
// and where a click lands cannot drift apart.
#ifndef SHELL_SCREEN_ITEMS_H_
#define SHELL_SCREEN_ITEMS_H_

#include <optional>
#include <span>
#include <string>

#include "shell/hot_spots.h"
#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace shell {

// A span of an item's text recoloured after it is printed: a button's
// inside, its hot letter.
struct Highlight {
  int offset = 0;  // from the item's first column
  int length = 1;
  int fg = 14;
  int bg = 0;
};

// What a click on an item gives and which cells take it. The region starts
// `offset` columns into the item and `row_offset` rows from it (a button's
// frame around its text), and is `width` columns wide (0: to the end of the
// text) and `height` rows high.
struct Click {
  HotSpot::Outcome outcome = HotSpot::Outcome::kResult;
  std::string answer;  // the result, or the key typed (its first character)
  int offset = 0;
  int width = 0;
  int height = 1;
  int row_offset = 0;
};

// A number an item shows in place of its text, as the status panels show
// their figures: aligned in `width` cells, a fraction with at most two
// decimals. A field owns `room` cells from its column: what the number
// leaves of them is blanked, so that no digit of a longer number shown there
// before stays behind, and a number too long for them is shortened to fit
// (NumberTextWithin) rather than run over its neighbours. A room of 0 owns
// only the number's own cells, however many.
struct NumberField {
  enum class Align {
    kRight,  // blanks before the number
    kLeft,   // blanks behind it, up to its width
  };
  double value = 0;
  int width = 0;
  int room = 0;  // at least the width (and the sign column) where set
  Align align = Align::kRight;
  // A blank stands before a number that is not negative, so the digits keep
  // their column whether or not a minus sign leads them.
  bool sign_column = false;
};

struct ScreenItem {
  int row = 0;
  int col = 0;  // kCentred centres the text on its row
  std::string text;
  int fg = 7;
  int bg = 0;
  std::optional<Highlight> highlight;
  std::optional<Highlight> second_highlight;
  std::optional<Click> click;
  std::optional<NumberField> number;  // when set, drawn in place of `text`
};

// Returns an item showing `value` right-aligned in `width` cells at
// (row, col) in (fg, bg), owning `room` cells (see NumberField).
ScreenItem NumberItem(int row, int col, double value, int width, int room,
                      int fg, int bg);

// Returns what an item shows: its number as text, or else its text.
std::string ItemText(const ScreenItem& item);

// Returns a clickable item whose click types `key`.
Click KeyClick(char key, int offset = 0, int width = 0);
// Returns a clickable item whose click answers `answer` at once.
Click ResultClick(std::string answer, int offset = 0, int width = 0);

// Draws the items in order: each text in its colours, then its highlights.
void DrawItems(Shell& shell, std::span<const ScreenItem> items);

// Returns the hot-spot set of the clickable items, in table order.
HotSpotSet SpotsOf(std::span<const ScreenItem> items);

}  // namespace shell

#endif  // SHELL_SCREEN_ITEMS_H_
