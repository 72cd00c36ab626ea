#include "platform/console.h"

namespace platform {

std::optional<InputEvent> Console::NextEvent(int timeout_ms) {
  Present();
  std::optional<InputEvent> event = terminal_.ReadEvent(timeout_ms);
  if (event && event->is_click()) last_click_ = {event->row, event->col};
  return event;
}

void Console::Pause(int ms) {
  Present();
  clock_.Sleep(ms);
}

void Console::ScreenLoad(char name) {
  auto it = saved_.find(name);
  if (it == saved_.end()) return;
  // The saved screen is its cells, colours and cursor place; whether the
  // cursor shows is the caller's business at the time of the load, so a
  // cursor hidden while the screen was saved does not come back hidden.
  const bool cursor_visible = screen_.cursor_visible();
  screen_ = it->second;
  screen_.SetCursorVisible(cursor_visible);
}

void Console::ConsoleTitle(std::string_view title) {
  title_ = std::string(title);
  terminal_.SetTitle(title);
}

}  // namespace platform
