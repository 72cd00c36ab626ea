// The console kit's modal dialogs, drawn in text mode into the console's
// screen and answering to keys and clicks. Each saves the screen it covers and
// restores it when it closes.
#ifndef PLATFORM_DIALOGS_H_
#define PLATFORM_DIALOGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

// Message-box answers.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Shows a modal message box. `style` is a message-box style number: 0 OK,
// 4 Yes/No, 16 OK with a stop sign, 49 OK/Cancel with an exclamation mark,
// 260 and 292 Yes/No with No as the default. The text may hold the
// two-character escapes \n and \t as well as real line breaks and tabs.
// Returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
int ConsoleMessageBox(Console& console, std::string_view text, int style,
                      std::string_view title, int icon);

// Returns the text with the two-character escapes \n and \t expanded.
std::string IString(std::string_view text);

// Shows a list box of items numbered from 1 and returns the chosen item: its
// number as text in answer mode 2, its text in answer mode 0; empty text when
// cancelled. Coordinates 32766 and 32767 centre the box.
std::string ConsoleListBox(Console& console, int style, int x, int y,
                           std::string_view prompt, std::string_view title,
                           const std::vector<std::string>& items,
                           int answer_mode);

// Shows an input box. Styles 129 and 130: a one-line entry of at most
// max_length characters, returning the text typed (empty and
// input_box_cancelled() set when Esc cancels it). Style 38: a read-only
// viewer of `initial` (Windows ANSI text), closed by Esc or Enter; returns
// empty text. Coordinates 32767 centre the box; other values are the screen
// cell of the box's top-left corner (see LocOfCol, LocOfRow).
std::string ConsoleInputBox(Console& console, int style, int x, int y,
                            std::string_view prompt, std::string_view title,
                            std::string_view initial, int max_length = 255);

// Whether the last input box was cancelled.
inline bool ConsoleInputBoxCancel(const Console& console) {
  return console.input_box_cancelled();
}

// The position of a screen cell as input-box coordinates.
inline int LocOfCol(int col) { return col; }
inline int LocOfRow(int row) { return row; }

}  // namespace platform

#endif  // PLATFORM_DIALOGS_H_
