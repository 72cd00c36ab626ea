// The console as the programs use it: one screen buffer, the terminal it is
// shown on, the clock every pause goes through, and the console kit's screen
// save/load and window title. The kit's dialogs (message box, list box, input
// box, text viewer) are in dialogs.h and draw into this same screen.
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

  // The cell of a click.
  struct ClickPlace {
    int row = 1;
    int col = 1;
  };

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
  ClickPlace last_click() const { return last_click_; }

  // Screen save and load under a one-character name.
  void ScreenSave(char name) { saved_[name] = screen_; }
  void ScreenLoad(char name);

  // The window's title, shown as the terminal's title. A terminal has no
  // window menu, font, toolbar or icon to set up, and is neither moved nor
  // brought to the front, so the kit's calls for those have no counterpart.
  void ConsoleTitle(std::string_view title);
  const std::string& title() const { return title_; }

 private:
  Terminal& terminal_;
  Clock& clock_;
  Screen screen_;
  std::map<char, Screen> saved_;
  std::string title_;
  ClickPlace last_click_;
};

}  // namespace platform

#endif  // PLATFORM_CONSOLE_H_
