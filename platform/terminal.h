// The device a program's screen is shown on and its input comes from.
#ifndef PLATFORM_TERMINAL_H_
#define PLATFORM_TERMINAL_H_

#include <optional>
#include <string_view>

#include "platform/event.h"
#include "platform/screen.h"

namespace platform {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen as it is now (characters, colours, cursor).
  virtual void Present(const Screen& screen) = 0;
  // Waits for the next input event. A negative timeout waits for ever;
  // otherwise returns nullopt once timeout_ms milliseconds have passed.
  virtual std::optional<InputEvent> ReadEvent(int timeout_ms) = 0;
  // Drops every key and click that arrived before now.
  virtual void DiscardPendingInput() = 0;
  // Sets the window title, where the terminal has one.
  virtual void SetTitle(std::string_view title) = 0;
  virtual void Beep() = 0;
};

}  // namespace platform

#endif  // PLATFORM_TERMINAL_H_
