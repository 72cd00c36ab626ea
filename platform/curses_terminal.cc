// Placeholder until the ncurses back-end lands.
#include "platform/curses_terminal.h"

namespace platform {
struct CursesTerminal::State {};
CursesTerminal::CursesTerminal() = default;
CursesTerminal::~CursesTerminal() = default;
void CursesTerminal::Present(const Screen&) {}
std::optional<InputEvent> CursesTerminal::ReadEvent(int) { return std::nullopt; }
void CursesTerminal::DiscardPendingInput() {}
void CursesTerminal::SetTitle(std::string_view) {}
void CursesTerminal::Beep() {}
}  // namespace platform
