// Bytes the terminal back-end writes to the terminal itself, beside what
// curses sends: the window title, the request to grow, and the sequence that
// takes the terminal out of the program's modes after a fatal signal.
#ifndef PLATFORM_CURSES_SEQUENCES_H_
#define PLATFORM_CURSES_SEQUENCES_H_

#include <string>
#include <string_view>

namespace platform {

// xterm's title stack: the title before the program's is pushed when the
// program first sets one and popped when it leaves.
inline constexpr std::string_view kTitlePush = "\x1b[22;0t";
inline constexpr std::string_view kTitlePop = "\x1b[23;0t";

// Whether a terminal of this type shows a window title: the xterm family
// and the multiplexers, or any terminal with a status line.
bool TerminalHasTitle(std::string_view term_name, bool has_status_line);

// Returns the sequence that sets the window title. The title is Windows ANSI
// text like every program text; control bytes are dropped, and letters
// beyond ASCII are kept only in a UTF-8 locale.
std::string TitleSequence(std::string_view title, bool utf8);

// Returns xterm's request to resize the window to rows x cols characters.
std::string GrowRequest(int rows, int cols);

// Returns a string capability of the current curses terminal without its
// padding delays, empty where the terminal has none.
std::string Capability(const char* name);

// Returns what puts the terminal back: mouse reporting off (when it was
// turned on), keypad and attributes normal, cursor visible, main screen.
std::string RestoreSequence(bool mouse_on);

// Writes all bytes to fd, retrying after interruptions.
void WriteAll(int fd, std::string_view bytes);

}  // namespace platform

#endif  // PLATFORM_CURSES_SEQUENCES_H_
