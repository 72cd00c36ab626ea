// Placeholder until the dialogs land.
#include "platform/dialogs.h"
namespace platform {
// Shows nothing and ignores every argument; each call returns kAnswerOk.
int ConsoleMessageBox(Console&, std::string_view, int, std::string_view, int) {
  return kAnswerOk;
}
// Returns the text as given, with no escape expansion.
std::string IString(std::string_view text) { return std::string(text); }
// Draws no list and returns empty text.
std::string ConsoleListBox(Console&, int, int, int, std::string_view,
                           std::string_view, const std::vector<std::string>&,
                           int) {
  return "";
}
// Draws no entry and returns empty text.
std::string ConsoleInputBox(Console&, int, int, int, std::string_view,
                            std::string_view, std::string_view, int) {
  return "";
}
}  // namespace platform
