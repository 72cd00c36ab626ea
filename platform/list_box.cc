// The list box: a prompt over a scrolling list of items, one of which is
// chosen with the keys or a click.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/dialog_frame.h"
#include "platform/dialog_text.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using dialog::Button;
using dialog::ScrollBar;

// The 76-column box leaves at most 70 content columns after the two borders and kPadding blanks on
// each side.
constexpr int kMaxBoxWidth = 76;
constexpr int kMinContentWidth = 30;
constexpr int kPadding = 2;
constexpr int kMaxPromptRows = 3;
// No more than this many item rows show at once; longer lists scroll.
constexpr int kMaxVisibleItems = 15;
// Index of "OK" in the buttons; any other button is Cancel.
constexpr int kOkButton = 0;

// Where the parts of a list box lie on the screen.
struct ListLayout {
  dialog::Rect box;
  dialog::Rect panel;  // the single-line frame around the items
  int visible = 1;     // item rows
  int item_col = 0;
  int item_width = 0;
  ScrollBar bar;  // on the panel's right edge, when the items overflow

  int first_row() const { return panel.top + 1; }
  // The visible row (0-based) at a cell, or -1.
  int RowAt(int row, int col) const {
    const bool inside = row >= first_row() && row < first_row() + visible &&
                        col >= item_col && col < item_col + item_width;
    return inside ? row - first_row() : -1;
  }
};

// Builds the box from the bottom up: the row count decides the box height, the box places the
// panel, and the panel places the items and the bar.
ListLayout LayOut(DialogPlace place, int prompt_rows, int content, int total,
                  std::vector<Button>& buttons) {
  ListLayout l;
  // A prompt takes its rows plus one blank row under it; without a prompt it takes none.
  const int prompt_block = prompt_rows > 0 ? prompt_rows + 1 : 0;
  const int fixed_rows = 7 + prompt_block;  // borders, blanks, panel, buttons
  // At least one row shows even for an empty list, and the box never needs more rows than the
  // screen has beside its fixed rows; for example 4 items give 4 rows, while 0 items still give 1
  // blank row.
  l.visible = std::clamp(
      total, 1, std::min(kMaxVisibleItems, Screen::kRows - fixed_rows));
  l.box = dialog::PlaceBox(place, fixed_rows + l.visible,
                           content + 2 + 2 * kPadding);
  // The panel is two rows taller than the items for its top and bottom frame lines.
  l.panel = dialog::Rect{l.box.top + 2 + prompt_block,
                         l.box.left + 1 + kPadding, l.visible + 2, content};
  l.item_col = l.panel.left + 1;
  // Two columns fewer than the panel for its left and right frame lines.
  l.item_width = content - 2;
  l.bar = ScrollBar{l.first_row(), l.panel.right(), l.visible};
  dialog::LayOutButtons(buttons, l.box.bottom() - 1, l.box.left + 1,
                        l.box.width - 2);
  return l;
}

// The highlighted item and the window of items shown; the highlight always
// lies inside the window.
class ListView {
 public:
  ListView(int total, int visible) : total_(total), visible_(visible) {}

  int selected() const { return selected_; }
  int first() const { return first_; }

  // Moves the highlight and scrolls it into view.
  void Select(int index) {
    // Clamps into the list (to 0 when it is empty), then moves the window just enough to show the
    // highlight: with 5 rows, first 0 and a jump to item 7, first becomes clamp(0, 3, 7) = 3, so
    // items 3 to 7 are shown.
    selected_ = std::clamp(index, 0, std::max(total_ - 1, 0));
    first_ = std::clamp(first_, selected_ - visible_ + 1, selected_);
  }
  // Scrolls the window and pulls the highlight along into it.
  void Scroll(int lines) {
    first_ = std::clamp(first_ + lines, 0, dialog::LastFirst(visible_, total_));
    // last_shown is -1 for an empty list; the max below keeps the clamp range from turning over.
    const int last_shown = std::min(total_, first_ + visible_) - 1;
    selected_ = std::clamp(selected_, first_, std::max(first_, last_shown));
  }
  void Move(ExtendedKey key) {
    switch (key) {
      case ExtendedKey::kUp:
        return Select(selected_ - 1);
      case ExtendedKey::kDown:
        return Select(selected_ + 1);
      case ExtendedKey::kPageUp:
        // Page keys step by a whole window of rows; Select clamps the result at either end.
        return Select(selected_ - visible_);
      case ExtendedKey::kPageDown:
        return Select(selected_ + visible_);
      case ExtendedKey::kHome:
        return Select(0);
      case ExtendedKey::kEnd:
        return Select(total_ - 1);
      default:
        return;
    }
  }
  // Moves to the next item after the highlight that starts with `key`
  // (letter case aside), wrapping round to the top.
  void JumpTo(uint8_t key, const std::vector<std::string>& items) {
    const int wanted = std::tolower(key);
    for (int step = 1; step <= total_; ++step) {
      const int index = (selected_ + step) % total_;
      const std::string& item = items[index];
      if (!item.empty() &&
          std::tolower(static_cast<unsigned char>(item[0])) == wanted) {
        return Select(index);
      }
    }
  }

 private:
  int total_;
  int visible_;
  int selected_ = 0;
  int first_ = 0;
};

void DrawItems(Screen& screen, const ListLayout& l, const ListView& view,
               const std::vector<std::string>& items) {
  const int total = static_cast<int>(items.size());
  for (int i = 0; i < l.visible; ++i) {
    const int index = view.first() + i;
    // Rows past the last item are drawn blank, so a short list leaves no stale text from earlier
    // scrolling.
    const bool real = index < total;
    dialog::PutText(screen, l.first_row() + i, l.item_col,
                    real ? " " + items[index] : std::string(), l.item_width,
                    real && index == view.selected() ? dialog::kHighlightAttr
                                                     : dialog::kBodyAttr);
  }
  // The bar is drawn only when the items overflow the rows, matching the click handling in
  // ConsoleListBox.
  if (total > l.visible) l.bar.Draw(screen, view.first(), l.visible, total);
}

}  // namespace

std::string ConsoleListBox(Console& console, DialogPlace place,
                           std::string_view prompt, std::string_view title,
                           const std::vector<std::string>& items,
                           ListAnswer answer_as) {
  const int total = static_cast<int>(items.size());
  std::vector<Button> buttons = {Button{"OK"}, Button{"Cancel"}};
  size_t longest = 0;
  for (const std::string& item : items) {
    longest = std::max(longest, item.size());
  }
  const int max_content = kMaxBoxWidth - 2 - 2 * kPadding;
  // The +4 holds the leading space each item is drawn with, the panel's two frame columns and one
  // spare column; the other widths are those of the buttons, the title and the prompt capped at
  // 70.
  const int content = std::clamp(
      std::max(
          {static_cast<int>(std::min<size_t>(longest, max_content)) + 4,
           dialog::ButtonsWidth(buttons), static_cast<int>(title.size()),
           static_cast<int>(std::min<size_t>(prompt.size(), max_content))}),
      kMinContentWidth, max_content);
  const dialog::WrappedText prompt_lines = dialog::WrapText(prompt, content);
  const int prompt_rows =
      std::min(static_cast<int>(prompt_lines.size()), kMaxPromptRows);
  const ListLayout l = LayOut(place, prompt_rows, content, total, buttons);

  dialog::Session session(console);
  Screen& screen = session.screen();
  dialog::DrawBox(screen, l.box, title);
  for (int i = 0; i < prompt_rows; ++i) {
    dialog::PutText(screen, l.box.top + 2 + i, l.panel.left,
                    prompt_lines.line(i), content, dialog::kBodyAttr);
  }
  dialog::DrawPanel(screen, l.panel);
  dialog::DrawButtons(screen, buttons);

  ListView view(total, l.visible);
  // An empty list answers empty text; kItemNumber answers the 1-based position, as "3" for the
  // third item, and otherwise the item itself.
  auto answer = [&]() -> std::string {
    if (total == 0) return "";
    return answer_as == ListAnswer::kItemNumber
               ? std::to_string(view.selected() + 1)
               : items[view.selected()];
  };
  for (;;) {
    DrawItems(screen, l, view, items);
    const InputEvent event = session.NextEvent();
    if (event.is_click()) {
      const int row = l.RowAt(event.row, event.col);
      // A single click on a real item both selects it and ends the box; a click on a blank row
      // below the items falls through to the button and bar checks.
      if (row >= 0 && view.first() + row < total) {
        view.Select(view.first() + row);
        return answer();
      }
      const int button = dialog::ButtonAt(buttons, event.row, event.col);
      // Cancel answers empty text, the same as Escape and as OK on an empty list.
      if (button >= 0) return button == kOkButton ? answer() : "";
      if (total > l.visible) {
        const ScrollBar::Hit hit =
            l.bar.HitAt(event.row, event.col, view.first(), l.visible, total);
        view.Scroll(ScrollBar::LinesFor(hit, l.visible));
      }
    } else if (event.is_extended()) {
      view.Move(event.ext);
    } else if (event.ch == kKeyEnter) {
      return answer();
    } else if (event.ch == kKeyEscape) {
      return "";
    } else if (event.ch > ' ' && event.ch != 127) {
      view.JumpTo(event.ch, items);
    }
  }
}

}  // namespace platform
