#include "platform/console.h"

namespace platform {

std::optional<InputEvent> Console::NextEvent(int timeout_ms) {
  Present();
  std::optional<InputEvent> event = terminal_.ReadEvent(timeout_ms);
  if (event && event->is_click()) {
    last_mouse_row_ = event->row;
    last_mouse_col_ = event->col;
  }
  return event;
}

void Console::Pause(int ms) {
  Present();
  clock_.Sleep(ms);
}

void Console::ScreenLoad(char name) {
  auto it = saved_.find(name);
  if (it != saved_.end()) screen_ = it->second;
}

void Console::ConsoleTitle(std::string_view title) {
  title_ = std::string(title);
  terminal_.SetTitle(title);
}

}  // namespace platform
