// The console as the programs use it: one screen buffer, the terminal it is
// shown on, the clock every pause goes through, and the console kit's screen
// save/load and window set-up calls. The kit's dialogs (message box, list box,
// input box, text viewer) are in dialogs.h and draw into this same screen.
#ifndef PLATFORM_CONSOLE_H_
#define PLATFORM_CONSOLE_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/event.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace platform {

class Console {
 public:
  Console(Terminal& terminal, Clock& clock)
      : terminal_(terminal), clock_(clock) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }
  Clock& clock() { return clock_; }

  // Shows the screen buffer on the terminal.
  void Present() { terminal_.Present(screen_); }
  // Shows the screen, then waits for the next event; a negative timeout waits
  // for ever, otherwise nullopt comes back when the time has run out. Clicks
  // are remembered as the last mouse position.
  std::optional<InputEvent> NextEvent(int timeout_ms = -1);
  // Drops input that arrived before now.
  void DiscardPendingInput() { terminal_.DiscardPendingInput(); }
  // Shows the screen, then pauses.
  void Pause(int ms);

  // The cell of the last click (1, 1 before the first one).
  int last_mouse_row() const { return last_mouse_row_; }
  int last_mouse_col() const { return last_mouse_col_; }

  // Screen save and load under a one-character name.
  void ScreenSave(char name) { saved_[name] = screen_; }
  void ScreenLoad(char name);

  // Window set-up calls. A terminal has no window menu, font, toolbar or
  // icon, and is not moved, so these keep the start-up's order but do
  // nothing; the title goes to the terminal's title.
  void InitConsoleTools(int, int, int, int) {}
  void DeleteWindowMenuItem(int) {}
  void ConsoleMove(int, int) {}
  void CustomFont(std::string_view, int, int, int, int) {}
  void Console80x(int) {}
  void ConsoleToolBar(int, int) {}
  void OnCtrlBreak(int) {}
  void CustomIcon(std::string_view) {}
  void ConsoleIcon(int) {}
  void BringToFront() {}
  void ConsoleTitle(std::string_view title);
  const std::string& title() const { return title_; }

  // Whether the last input box was cancelled.
  bool input_box_cancelled() const { return input_box_cancelled_; }
  void set_input_box_cancelled(bool cancelled) {
    input_box_cancelled_ = cancelled;
  }

 private:
  Terminal& terminal_;
  Clock& clock_;
  Screen screen_;
  std::map<char, Screen> saved_;
  std::string title_;
  int last_mouse_row_ = 1;
  int last_mouse_col_ = 1;
  bool input_box_cancelled_ = false;
};

}  // namespace platform

#endif  // PLATFORM_CONSOLE_H_
