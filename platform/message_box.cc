// The message box: a text, a few push buttons and an optional badge that
// marks a stop, a warning, a question or a note.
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

constexpr int kMaxBoxWidth = 76;
constexpr int kMinContentWidth = 24;
constexpr int kPadding = 2;     // blank columns inside each side border
constexpr int kBadgeWidth = 5;  // the badge and two blanks after it
constexpr int kExtraRows = 6;   // borders, blank rows and the buttons

struct Choices {
  std::vector<Button> buttons;
  std::vector<int> answers;
  int focus = 0;
  int escape_answer = 0;  // 0: Esc does nothing
};

// The button group is the style's low four bits (0 OK, 1 OK/Cancel,
// 3 Yes/No/Cancel, 4 Yes/No; any other group shows OK); 256 and 512 make the
// second or third button the default.
Choices ChoicesForStyle(int style) {
  Choices c;
  auto add = [&c](const char* label, int answer) {
    c.buttons.push_back(Button{label});
    c.answers.push_back(answer);
  };
  switch (style & 0xF) {
    case 1:
      add("OK", kAnswerOk);
      add("Cancel", kAnswerCancel);
      break;
    case 3:
      add("Yes", kAnswerYes);
      add("No", kAnswerNo);
      add("Cancel", kAnswerCancel);
      break;
    case 4:
      add("Yes", kAnswerYes);
      add("No", kAnswerNo);
      break;
    default:
      add("OK", kAnswerOk);
      break;
  }
  const int count = static_cast<int>(c.answers.size());
  c.focus = std::min((style >> 8) & 3, count - 1);
  if (std::find(c.answers.begin(), c.answers.end(), kAnswerCancel) !=
      c.answers.end()) {
    c.escape_answer = kAnswerCancel;
  } else if (count == 1) {
    c.escape_answer = kAnswerOk;
  }
  return c;
}

struct Badge {
  const char* text = nullptr;
  uint8_t attr = 0;
};

// The style's icon bits win over the stock icon number.
Badge BadgeFor(int style, int icon) {
  const Badge stop{" X ", MakeAttr(15, 4)};
  const Badge question{" ? ", MakeAttr(15, 3)};
  const Badge exclamation{" ! ", MakeAttr(0, 6)};
  const Badge information{" i ", MakeAttr(15, 3)};
  switch (style & 0xF0) {
    case 0x10:
      return stop;
    case 0x20:
      return question;
    case 0x30:
      return exclamation;
    case 0x40:
      return information;
    default:
      break;
  }
  switch (icon) {
    case 32513:
      return stop;
    case 32514:
      return question;
    case 32515:
      return exclamation;
    case 32516:
      return information;
    default:
      return {};
  }
}

}  // namespace

int ConsoleMessageBox(Console& console, std::string_view text, int style,
                      std::string_view title, int icon) {
  Choices choices = ChoicesForStyle(style);
  const Badge badge = BadgeFor(style, icon);
  const int badge_width = badge.text != nullptr ? kBadgeWidth : 0;
  const int max_content = kMaxBoxWidth - 2 - 2 * kPadding;

  const dialog::WrappedText lines =
      dialog::WrapText(IString(text), max_content - badge_width);
  const int shown =
      std::min(static_cast<int>(lines.size()), Screen::kRows - kExtraRows);
  const int text_rows = std::max(shown, badge_width > 0 ? 1 : 0);
  const int content =
      std::clamp(std::max({badge_width + static_cast<int>(lines.width()),
                           dialog::ButtonsWidth(choices.buttons),
                           static_cast<int>(title.size())}),
                 kMinContentWidth, max_content);
  const dialog::Rect box =
      dialog::PlaceBox(dialog::kCentre, dialog::kCentre, text_rows + kExtraRows,
                       content + 2 + 2 * kPadding);

  dialog::Session session(console);
  Screen& screen = session.screen();
  dialog::DrawBox(screen, box, title);
  const int text_col = box.left + 1 + kPadding;
  if (badge.text != nullptr) {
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
    dialog::DrawButtons(screen, choices.buttons, choices.focus);
    const InputEvent event = session.NextEvent();
    if (event.is_click()) {
      const int hit = dialog::ButtonAt(choices.buttons, event.row, event.col);
      if (hit >= 0) return choices.answers[hit];
    } else if (event.is_extended()) {
      if (event.ext == ExtendedKey::kLeft) {
        choices.focus = (choices.focus + count - 1) % count;
      } else if (event.ext == ExtendedKey::kRight) {
        choices.focus = (choices.focus + 1) % count;
      }
    } else if (event.ch == kKeyEnter) {
      return choices.answers[choices.focus];
    } else if (event.ch == kKeyTab) {
      choices.focus = (choices.focus + 1) % count;
    } else if (event.ch == kKeyEscape) {
      if (choices.escape_answer != 0) return choices.escape_answer;
    } else {
      const int letter = std::toupper(event.ch);
      for (int i = 0; i < count; ++i) {
        if (choices.buttons[i].label[0] == letter) return choices.answers[i];
      }
    }
  }
}

}  // namespace platform
