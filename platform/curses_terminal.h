// The real terminal, on ncurses. The 80x25 screen is centred in a larger
// terminal; a smaller one is asked to grow and otherwise shows a notice until
// it is large enough. Clicks are translated back to screen cells.
#ifndef PLATFORM_CURSES_TERMINAL_H_
#define PLATFORM_CURSES_TERMINAL_H_

#include <memory>

#include "platform/terminal.h"

namespace platform {

class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;  // restores the terminal
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const Screen& screen) override;
  std::optional<InputEvent> ReadEvent(int timeout_ms) override;
  void DiscardPendingInput() override;
  void SetTitle(std::string_view title) override;
  void Beep() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform

#endif  // PLATFORM_CURSES_TERMINAL_H_
