// The message box: a text, a few push buttons and an optional badge that
// marks a stop, a warning, a question or a note.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_frame.h"
#include "platform/dialog_text.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using dialog::Button;

// The 76-column box leaves at most 70 content columns after the borders and padding.
constexpr int kMaxBoxWidth = 76;
constexpr int kMinContentWidth = 24;
constexpr int kPadding = 2;     // blank columns inside each side border
constexpr int kBadgeWidth = 5;  // the badge and two blanks after it
// Added to the text rows for the box height; it also caps the text rows at the screen height minus
// these rows.
constexpr int kExtraRows = 6;   // borders, blank rows and the buttons

// buttons and answers run in parallel, so a button's index is also its answer's index; focus is
// the button that Enter picks.
struct Choices {
  std::vector<Button> buttons;
  std::vector<MessageAnswer> answers;
  int focus = 0;
  std::optional<MessageAnswer> escape_answer;  // none: Esc does nothing
};

Choices ChoicesForStyle(const MessageBoxStyle& style) {
  Choices c;
  auto add = [&c](const char* label, MessageAnswer answer) {
    c.buttons.push_back(Button{label});
    c.answers.push_back(answer);
  };
  switch (style.buttons) {
    case MessageButtons::kOk:
      add("OK", MessageAnswer::kOk);
      break;
    case MessageButtons::kOkCancel:
      add("OK", MessageAnswer::kOk);
      add("Cancel", MessageAnswer::kCancel);
      break;
    case MessageButtons::kYesNoCancel:
      add("Yes", MessageAnswer::kYes);
      add("No", MessageAnswer::kNo);
      add("Cancel", MessageAnswer::kCancel);
      break;
    case MessageButtons::kYesNo:
      add("Yes", MessageAnswer::kYes);
      add("No", MessageAnswer::kNo);
      break;
  }
  const int count = static_cast<int>(c.answers.size());
  // An out-of-range default_button is clamped onto the first or last button.
  c.focus = std::clamp(style.default_button, 0, count - 1);
  // Escape answers Cancel when that button exists, OK when OK is the only button, and nothing for
  // Yes/No, so there Esc is ignored.
  if (std::find(c.answers.begin(), c.answers.end(), MessageAnswer::kCancel) !=
      c.answers.end()) {
    c.escape_answer = MessageAnswer::kCancel;
  } else if (count == 1) {
    c.escape_answer = MessageAnswer::kOk;
  }
  return c;
}

struct Badge {
  // nullptr means no badge; the box then gives no columns to it.
  const char* text = nullptr;
  uint8_t attr = 0;
};

// The style's badge wins over the icon the box is given.
Badge BadgeFor(const MessageBoxStyle& style, MessageIcon icon) {
  switch (style.icon != MessageIcon::kNone ? style.icon : icon) {
    case MessageIcon::kStop:
      return {" X ", MakeAttr(15, 4)};
    case MessageIcon::kQuestion:
      return {" ? ", MakeAttr(15, 3)};
    case MessageIcon::kExclamation:
      return {" ! ", MakeAttr(0, 6)};
    case MessageIcon::kInformation:
      return {" i ", MakeAttr(15, 3)};
    // A shield icon, like no icon, draws no badge.
    case MessageIcon::kNone:
    case MessageIcon::kShield:
      break;
  }
  return {};
}

}  // namespace

MessageAnswer ConsoleMessageBox(Console& console, std::string_view text,
                                const MessageBoxStyle& style,
                                std::string_view title, MessageIcon icon) {
  Choices choices = ChoicesForStyle(style);
  const Badge badge = BadgeFor(style, icon);
  const int badge_width = badge.text != nullptr ? kBadgeWidth : 0;
  const int max_content = kMaxBoxWidth - 2 - 2 * kPadding;

  // Lines are wrapped narrower by the badge columns so the badge and the text fit side by side.
  const dialog::WrappedText lines =
      dialog::WrapText(IString(text), max_content - badge_width);
  // Wrapped lines beyond what the screen can hold with the fixed rows are not shown.
  const int shown =
      std::min(static_cast<int>(lines.size()), Screen::kRows - kExtraRows);
  // With a badge, one text row remains even for empty text so the badge has a row to sit on.
  const int text_rows = std::max(shown, badge_width > 0 ? 1 : 0);
  const int content =
      std::clamp(std::max({badge_width + static_cast<int>(lines.width()),
                           dialog::ButtonsWidth(choices.buttons),
                           static_cast<int>(title.size())}),
                 kMinContentWidth, max_content);
  const dialog::Rect box = dialog::PlaceBox(kCentred, text_rows + kExtraRows,
                                            content + 2 + 2 * kPadding);

  dialog::Session session(console);
  Screen& screen = session.screen();
  dialog::DrawBox(screen, box, title);
  const int text_col = box.left + 1 + kPadding;
  if (badge.text != nullptr) {
    // The badge is 3 cells wide; the text starts kBadgeWidth columns in, which leaves two blanks
    // after it.
    dialog::PutText(screen, box.top + 2, text_col, badge.text, 3, badge.attr);
  }
  for (int i = 0; i < shown; ++i) {
    dialog::PutText(screen, box.top + 2 + i, text_col + badge_width,
                    lines.line(i), content - badge_width, dialog::kBodyAttr);
  }
  dialog::LayOutButtons(choices.buttons, box.bottom() - 2, box.left + 1,
                        box.width - 2);

  const int count = static_cast<int>(choices.buttons.size());
  for (;;) {
    // Buttons are redrawn on each pass so the highlighted button follows focus.
    dialog::DrawButtons(screen, choices.buttons, choices.focus);
    const InputEvent event = session.NextEvent();
    if (event.is_click()) {
      const int hit = dialog::ButtonAt(choices.buttons, event.row, event.col);
      if (hit >= 0) return choices.answers[hit];
    } else if (event.is_extended()) {
      if (event.ext == ExtendedKey::kLeft) {
        // Adding count - 1 rather than subtracting 1 keeps the modulo non-negative: with 3
        // buttons, Left from 0 gives (0 + 2) % 3 = 2, the last button.
        choices.focus = (choices.focus + count - 1) % count;
      } else if (event.ext == ExtendedKey::kRight) {
        choices.focus = (choices.focus + 1) % count;
      }
    } else if (event.ch == kKeyEnter) {
      return choices.answers[choices.focus];
    } else if (event.ch == kKeyTab) {
      choices.focus = (choices.focus + 1) % count;
    } else if (event.ch == kKeyEscape) {
      if (choices.escape_answer) return *choices.escape_answer;
    } else {
      // Any other key picks the first button whose label starts with it in upper case, so 'y'
      // answers Yes and 'c' answers Cancel; keys matching no label are ignored.
      const int letter = std::toupper(event.ch);
      for (int i = 0; i < count; ++i) {
        if (choices.buttons[i].label[0] == letter) return choices.answers[i];
      }
    }
  }
}

}  // namespace platform
