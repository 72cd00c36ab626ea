// The input box: a one-line entry field under a prompt.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_frame.h"
#include "platform/dialog_text.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using dialog::Button;

// The widest box is 76 columns; taking off the two border columns and kPadding blank columns on
// each side leaves at most 70 columns of content, the bound every width below is clamped to.
constexpr int kMaxBoxWidth = 76;
constexpr int kMinContentWidth = 20;
constexpr int kPadding = 2;
constexpr int kMaxPromptWidth = 66;
constexpr int kMaxPromptRows = 3;
// A compact box placed beside a play area stays small; the other has room
// for a name.
constexpr int kCompactFieldWidth = 20;
// Caps the part of the content width that max_length alone can claim; a longer prompt, the title
// or the buttons can still widen the box beyond it.
constexpr int kEntryFieldWidth = 40;
// Index of "OK" in the button list built in ConsoleInputBox; every other button index counts as
// Cancel.
constexpr int kOkButton = 0;

// The text being typed, with the cursor and the first character shown.
class Entry {
 public:
  // A negative max_length becomes 0, so no text can be typed at all; the initial text is cut to
  // max_length_ and the cursor starts after its last character.
  Entry(std::string_view initial, int max_length, int width)
      : max_length_(static_cast<size_t>(std::max(max_length, 0))),
        width_(width) {
    text_ = std::string(initial.substr(0, max_length_));
    MoveTo(static_cast<int>(text_.size()));
  }

  const std::string& text() const { return text_; }
  std::string_view Shown() const {
    return std::string_view(text_).substr(scroll_);
  }
  int cursor_offset() const { return cursor_ - scroll_; }

  // Every cursor move, click, insert and backspace ends here, so scroll_ is recomputed after each
  // change and keeps the cursor within the width_ cells shown.
  void MoveTo(int position) {
    const int size = static_cast<int>(text_.size());
    cursor_ = std::clamp(position, 0, size);
    // The cursor stays in view, and no more of the field than the cell
    // after the text is left blank.
    scroll_ = std::min(scroll_, std::max(0, size + 1 - width_));
    // Keeps the cursor in [scroll_, scroll_ + width_ - 1]; for example width 20, 25 characters and
    // the cursor at 25 give min(0, 6) = 0 and then clamp(0, 6, 25) = 6, so characters 6 to 24 fill
    // 19 cells and the cursor sits in cell 19.
    scroll_ = std::clamp(scroll_, cursor_ - width_ + 1, cursor_);
  }
  void MoveBy(int delta) { MoveTo(cursor_ + delta); }
  // offset counts cells from the field's left column, so scroll_ turns it into a text position; a
  // click past the end lands after the last character.
  void ClickAt(int offset) { MoveTo(scroll_ + offset); }
  void Insert(char c) {
    // A full entry silently ignores further typing.
    if (text_.size() >= max_length_) return;
    text_.insert(text_.begin() + cursor_, c);
    MoveBy(1);
  }
  void Backspace() {
    if (cursor_ == 0) return;
    text_.erase(text_.begin() + cursor_ - 1);
    MoveBy(-1);
  }
  // The cursor stays put because the character after it is the one removed.
  void Delete() {
    if (cursor_ < static_cast<int>(text_.size())) {
      text_.erase(text_.begin() + cursor_);
    }
  }

 private:
  std::string text_;
  size_t max_length_;
  int width_;
  int cursor_ = 0;
  int scroll_ = 0;
};

}  // namespace

std::optional<std::string> ConsoleInputBox(
    Console& console, InputBoxStyle style, DialogPlace place,
    std::string_view prompt, std::string_view title, std::string_view initial,
    int max_length) {
  std::vector<Button> buttons = {Button{"OK"}, Button{"Cancel"}};
  const int field_cap = style == InputBoxStyle::kCompactEntry
                            ? kCompactFieldWidth
                            : kEntryFieldWidth;
  const int max_content = kMaxBoxWidth - 2 - 2 * kPadding;
  // The field needs max_length + 1 cells so the cursor fits after a full text; for example
  // max_length 8 in the compact style gives 9, and a short prompt, title and buttons then leave
  // the result raised to the 20-column minimum.
  const int content = std::clamp(
      std::max({std::clamp(max_length + 1, 1, field_cap),
                dialog::ButtonsWidth(buttons), static_cast<int>(title.size()),
                std::min(static_cast<int>(prompt.size()), kMaxPromptWidth)}),
      kMinContentWidth, max_content);
  // Only the first kMaxPromptRows wrapped lines are drawn; the rest of a long prompt is not shown.
  const dialog::WrappedText prompt_lines = dialog::WrapText(prompt, content);
  const int prompt_rows =
      std::min(static_cast<int>(prompt_lines.size()), kMaxPromptRows);
  // Six rows beyond the prompt hold the borders, the blank rows, the entry field and the buttons.
  const dialog::Rect box =
      dialog::PlaceBox(place, 6 + prompt_rows, content + 2 + 2 * kPadding);
  const int field_row = box.top + 2 + prompt_rows;
  const int field_col = box.left + 1 + kPadding;
  dialog::LayOutButtons(buttons, box.bottom() - 1, box.left + 1, box.width - 2);

  dialog::Session session(console);
  Screen& screen = session.screen();
  dialog::DrawBox(screen, box, title);
  for (int i = 0; i < prompt_rows; ++i) {
    dialog::PutText(screen, box.top + 2 + i, field_col, prompt_lines.line(i),
                    content, dialog::kBodyAttr);
  }
  dialog::DrawButtons(screen, buttons);

  // The entry scrolls over the whole content width, which can be wider than field_cap when the
  // prompt or title widened the box.
  Entry entry(initial, max_length, content);
  for (;;) {
    dialog::PutText(screen, field_row, field_col, entry.Shown(), content,
                    dialog::kFieldAttr);
    screen.MoveCursor(field_row, field_col + entry.cursor_offset());
    screen.SetCursorVisible(true);

    const InputEvent event = session.NextEvent();
    // A click on a button ends the box; a click in the field moves the cursor; any other click is
    // ignored.
    if (event.is_click()) {
      const int button = dialog::ButtonAt(buttons, event.row, event.col);
      if (button >= 0) {
        if (button == kOkButton) return entry.text();
        return std::nullopt;
      }
      if (event.row == field_row && event.col >= field_col &&
          event.col < field_col + content) {
        entry.ClickAt(event.col - field_col);
      }
    } else if (event.is_extended()) {
      switch (event.ext) {
        case ExtendedKey::kLeft:
          entry.MoveBy(-1);
          break;
        case ExtendedKey::kRight:
          entry.MoveBy(1);
          break;
        case ExtendedKey::kHome:
          entry.MoveTo(0);
          break;
        case ExtendedKey::kEnd:
          entry.MoveTo(static_cast<int>(entry.text().size()));
          break;
        case ExtendedKey::kDelete:
          entry.Delete();
          break;
        default:
          break;
      }
    } else if (event.ch == kKeyEnter) {
      return entry.text();
    } else if (event.ch == kKeyEscape) {
      return std::nullopt;
    } else if (event.ch == kKeyBackspace || event.ch == 127) {
      entry.Backspace();
    } else if (event.ch >= ' ') {
      entry.Insert(static_cast<char>(event.ch));
    }
  }
}

}  // namespace platform
