// The real terminal, on ncurses. The 80x25 screen is centred in a larger
// terminal; a smaller one is asked to grow and otherwise shows a notice until
// it is large enough. Clicks are translated back to screen cells. Ctrl-C is a
// key, Ctrl-Z suspends; the terminal is put back on every way out, fatal
// signals included. One at a time per process: it owns the signal handlers
// for resizing, suspending and crashing while it lives.
#ifndef PLATFORM_CURSES_TERMINAL_H_
#define PLATFORM_CURSES_TERMINAL_H_

#include <memory>
#include <string>

#include "platform/terminal.h"

namespace platform {

class CursesTerminal : public Terminal {
 public:
  // The terminal on stdin and stdout, of the type $TERM names.
  CursesTerminal();
  // The terminal on the given descriptors (a pseudo-terminal in tests and
  // measurements), of the given type; an empty type means $TERM. Throws
  // std::runtime_error when curses cannot run on it.
  CursesTerminal(int input_fd, int output_fd, const std::string& term_type);
  ~CursesTerminal() override;  // restores the terminal
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const Screen& screen) override;
  std::optional<InputEvent> ReadEvent(int timeout_ms) override;
  void DiscardPendingInput() override;
  void SetTitle(std::string_view title) override;
  void Beep() override;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace platform

#endif  // PLATFORM_CURSES_TERMINAL_H_
