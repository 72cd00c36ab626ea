// The console kit's modal dialogs, drawn in text mode into the console's
// screen and answering to keys and clicks. Each saves the screen it covers and
// restores it when it closes.
#ifndef PLATFORM_DIALOGS_H_
#define PLATFORM_DIALOGS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

// Where a dialog box stands: centred on the screen, or with its top-left
// corner at a screen cell. A box that would not fit there is moved in until
// it does.
struct DialogPlace {
  bool centred = true;
  int row = 0;
  int col = 0;
};
inline constexpr DialogPlace kCentred{};
constexpr DialogPlace AtCell(int row, int col) { return {false, row, col}; }

// The push buttons of a message box.
enum class MessageButtons { kOk, kOkCancel, kYesNoCancel, kYesNo };

// The badge beside a message box's text. A terminal has no shield to draw,
// so kShield shows none.
enum class MessageIcon {
  kNone,
  kStop,
  kQuestion,
  kExclamation,
  kInformation,
  kShield,
};

// How a message box looks: its buttons, the badge of the style (which wins
// over the icon the box is given) and the button that Enter presses until
// another is chosen, counted from 0.
struct MessageBoxStyle {
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;
  int default_button = 0;
};

// The styles the programs use.
inline constexpr MessageBoxStyle kOkBox{};
inline constexpr MessageBoxStyle kYesNoBox{MessageButtons::kYesNo};
inline constexpr MessageBoxStyle kStopBox{MessageButtons::kOk,
                                          MessageIcon::kStop};
inline constexpr MessageBoxStyle kOkCancelWarningBox{MessageButtons::kOkCancel,
                                                     MessageIcon::kExclamation};
inline constexpr MessageBoxStyle kYesNoDefaultNoBox{MessageButtons::kYesNo,
                                                    MessageIcon::kNone, 1};
inline constexpr MessageBoxStyle kQuestionDefaultNoBox{
    MessageButtons::kYesNo, MessageIcon::kQuestion, 1};

// The button a message box was closed with.
enum class MessageAnswer { kOk, kCancel, kYes, kNo };

// Shows a modal message box, centred, and returns the button chosen. Esc
// answers Cancel where the box has one, OK where OK is its only button, and
// does nothing otherwise. The text may hold the two-character escapes \n and
// \t as well as real line breaks and tabs.
MessageAnswer ConsoleMessageBox(Console& console, std::string_view text,
                                const MessageBoxStyle& style,
                                std::string_view title,
                                MessageIcon icon = MessageIcon::kNone);

// Returns the text with the two-character escapes \n and \t expanded.
std::string IString(std::string_view text);

// What a list box answers with: the chosen item's text, or its number
// counted from 1, as text.
enum class ListAnswer { kItemText, kItemNumber };

// Shows a list box of items and returns the chosen item as `answer` says;
// empty text when it is cancelled.
std::string ConsoleListBox(Console& console, DialogPlace place,
                           std::string_view prompt, std::string_view title,
                           const std::vector<std::string>& items,
                           ListAnswer answer);

// The entry field of an input box: wide enough for a name, or compact for a
// box placed beside a play area.
enum class InputBoxStyle { kEntry, kCompactEntry };

// Shows a one-line entry of at most max_length characters under a prompt;
// returns the text typed, or nullopt when Esc or Cancel closes the box.
std::optional<std::string> ConsoleInputBox(
    Console& console, InputBoxStyle style, DialogPlace place,
    std::string_view prompt, std::string_view title, std::string_view initial,
    int max_length = 255);

// Shows a whole text (Windows ANSI) read-only in a large scrolling box until
// Esc, Enter or a click on Close.
void ConsoleTextViewer(Console& console, std::string_view title,
                       std::string_view windows_text);

}  // namespace platform

#endif  // PLATFORM_DIALOGS_H_
