// Signals that concern the terminal. Resizes, Ctrl-Z and the return from a
// suspension only set a flag and wake poll() through a pipe, so the terminal
// reacts in its own loop where curses may be called. Fatal signals cannot
// wait: their handler writes a prepared sequence that puts the terminal
// back, restores the saved tty modes (async-signal-safe calls only), and
// lets the signal take its course.
#ifndef PLATFORM_CURSES_SIGNALS_H_
#define PLATFORM_CURSES_SIGNALS_H_

#include <termios.h>

#include <string_view>

namespace platform::curses_signals {

// Installs the handlers for SIGWINCH, SIGTSTP, SIGCONT and the fatal signals.
// `tty_fd` and `tty_modes` (when given) are what a fatal signal restores.
// Call before the curses screen is set up, so that curses leaves these
// signals alone.
void Install(int tty_fd, const termios* tty_modes);
// Puts back the handlers found at Install.
void Uninstall();

// Sets the bytes a fatal signal writes to the terminal (at most 1 KB).
void SetRestoreSequence(std::string_view bytes);

// A descriptor that becomes readable when a flag below has been set.
int WakeFd();

struct Pending {
  bool resized = false;
  bool suspend = false;  // Ctrl-Z: stop once the terminal is put back
  bool resumed = false;  // continued after a stop
};
// Returns the flags set since the last call and clears them.
Pending TakePending();

// Stops the process as SIGTSTP would; returns once it is continued.
void StopProcess();

}  // namespace platform::curses_signals

#endif  // PLATFORM_CURSES_SIGNALS_H_
